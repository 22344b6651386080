#pragma once

// The pictures of the help datafile ("help.dat"): picture k is the image at entry 2k with its
// palette at entry 2k + 1. Help pages show them with the mark-up "PH<image>.<palette>.CS".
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
inline constexpr int EntryCount = 24;
}  // namespace HelpPicture
