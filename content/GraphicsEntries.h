#pragma once

// Where everything lies in the screen-graphics datafile: shared by the data tool that writes it,
// the toolkit and help that show its pictures, and the screens.

// Entry numbers of the screen-graphics datafile ("kvdemo.dat"). An image entry is followed by its
// palette entry, except for the profile menu's pictures, whose palettes pair crosswise.
namespace GraphicsEntry {
inline constexpr int FontSmall = 2;      // pocket names, "Syntax" links
inline constexpr int FontMessage = 3;    // the play screen's message line
inline constexpr int Pointer = 4;        // 16x16 mouse pointer, palette 5
inline constexpr int FontObjective = 8;  // the play screen's objective
inline constexpr int FileSelector = 13;
inline constexpr int Overlay = 15;  // its top-left 16x16 pixels are the life icon; palette 16
inline constexpr int Help = 17;
inline constexpr int FontMono = 19;    // colour font, 21-pixel advance in 21x25 cells
inline constexpr int FontLarge = 20;   // colour font: titles and notices
inline constexpr int FontNormal = 21;  // body text and tooltips
inline constexpr int LevelSelect = 22;
inline constexpr int LightningFirst = 24;  // four 640x480 frames: 24, 26, 28, 30
inline constexpr int LightningFrames = 4;
inline constexpr int MainMenu = 32;
inline constexpr int Map = 34;
inline constexpr int Message = 36;
inline constexpr int AdventureBadge = 38;  // 90x25; its left 25x25 is the file list's icon
inline constexpr int Options = 40;
inline constexpr int FileQuestion = 42;
inline constexpr int PlayerEditor = 44;
inline constexpr int GamePanel = 46;
inline constexpr int NewPlayerInfo = 48;
inline constexpr int ProfileMenu = 50;  // palette 53
inline constexpr int ProfileMenuPalette = 53;
inline constexpr int ProfileMenuStartUp = 51;  // palette 52
inline constexpr int ProfileMenuStartUpPalette = 52;
inline constexpr int Count = 54;
}  // namespace GraphicsEntry
