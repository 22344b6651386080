#pragma once

// Levels written as text, the way the shipped adventure is kept in the repository. A level file
// is a list of statements, one a line; "#" starts a comment line outside maps and scripts.
//
//   name Refinery Gate            the level's name (the rest of the line)
//   password GATE                 its password
//   tileset MainTileSet           the tile set (default MainTileSet)
//   sulphur 4 / escape 6 / time 300 / colours 0
//   map                           the map, one character a cell, rows until "end"
//   glyph X floor "Grid" surface "Door"   one more map character for this level
//   object Name "Type" at 3,4 [hidden]    an object of that type (its display name or name)
//   object Name                   the named object again, for the scripts that follow
//   name 3,4 Name                 renames the object (else the monster) a map character placed
//   monster Name "Type" at 3,4 pattern LeftHandRule [speed 100] [script Entry]
//                                 [priorities 0 1 2 3] [heading 1,0]
//   monsterscript Entry           an entry of the monster script table
//   cell 3,4                      a map cell
//   global                        the level's four global scripts
//   on use                        a script of what was named last, its lines until "end":
//                                 object: use collect drop clock throw throwhit;
//                                 cell: enter exit; monsterscript: move hit create destroy;
//                                 global: move treasure robot life
//
// Cells are given 1-based, as scripts name them. Every script line goes through the game's own
// parser with the flags of its script, so a level that builds is a level the game can load.

#include <string>
#include <string_view>

class Level;

// Builds `level` from `text`; on failure false and `error` as "<file>:<line>: <what>".
bool ReadLevelText(std::string_view text, const std::string& fileName, Level& level,
                   std::string& error);

// Reads the file and builds the level from it, as above.
bool ReadLevelFile(const std::string& path, Level& level, std::string& error);
