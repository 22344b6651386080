#pragma once

// The help datafile ("help.dat"): first the pictures, picture k being the image at entry 2k with
// its palette at entry 2k + 1 (pages show them with the mark-up "PH<image>.<palette>.CS"), then
// the mark-up of every help page, page n at entry FirstPageText + n.
namespace HelpPicture {
inline constexpr int AdventureEditor = 0;      // page "levelseteditor"
inline constexpr int TileSetEditor = 2;        // page "tileseteditor"
inline constexpr int PipeTracing = 4;          // page "lepipetrace"
inline constexpr int ScriptButtons = 6;        // page "lescriptbuttons"
inline constexpr int FileSelectorSimple = 8;   // page "fileseldumb"
inline constexpr int FileSelectorSmart = 10;   // page "fileselsmart"
inline constexpr int LevelSelect = 12;         // page "levelselect"
inline constexpr int Options = 14;             // page "optionsdialog"
inline constexpr int MainMenu = 16;            // page "mainmenu"
inline constexpr int PlayerEditor = 18;        // page "playereditor"
inline constexpr int ProfileMenuStartUp = 20;  // page "profilemenuonload"
inline constexpr int ProfileMenu = 22;         // page "profilemenu"
inline constexpr int EntryCount = 24;          // the pictures
inline constexpr int FirstPageText = EntryCount;
}  // namespace HelpPicture
