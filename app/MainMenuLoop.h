#pragma once

// The menus around the whole run: the profile menu that finds a player at start-up, the
// messages the start shows first (a profile that could not be saved last time), and the loop on
// the main menu that runs until the player quits.

#include <string>
#include <vector>

// A message for the player before the menus open.
struct StartUpNotice {
    std::string title;
    std::string text;
};

// Messages gathered during start-up, shown before the first menu. A profile left unsaved when
// the game last ended adds its notice here; so may any other start-up problem that is told to
// the player rather than ending the game.
extern std::vector<StartUpNotice> StartUpNotices;

// Whether a profile that failed to save still has the file of an earlier save.
enum class SavedBefore { FileKept, NoFile };
// The notice for a profile that did not save when the game last ended.
StartUpNotice UnsavedProfileNotice(const std::string& name, SavedBefore saved);

// Shows the gathered notices, in order, and forgets them.
void ShowStartUpNotices();

// The profile menu in its start-up mode; false when the player left it without a profile.
bool ChoosePlayerAtStartUp();

// Runs the main menu, again and again, until the player chooses to quit.
void RunMainMenuLoop();

// The credits: who made the game and what it is built on.
extern const char* const kCreditsText;

// What the editors' buttons tell: the editors are not part of this game.
inline constexpr const char* kAdventureEditorTitle = "Adventure Editor";
inline constexpr const char* kNoAdventureEditorText =
    "The Adventure Editor is not part of this game.\nAdventures can be played here,\n"
    "but not made or changed.";
inline constexpr const char* kTileSetEditorTitle = "Tile Set Editor";
inline constexpr const char* kNoTileSetEditorText =
    "The Tile Set Editor is not part of this game.\nTile sets can be used here,\n"
    "but not made or changed.";
