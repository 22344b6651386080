#pragma once

// Where the play screen's panel picture leaves room for the play area and where the status
// items are drawn on it. The data tool paints the panel from the same numbers.

// The play screen's panel: the play area and where the status items are drawn.
namespace GamePanelLayout {
inline constexpr int PlayLeft = 32, PlayTop = 32, PlayRight = 415, PlayBottom = 415;
inline constexpr int ScoreX = 535, ScoreY = 85;
inline constexpr int SulphurX = 535, SulphurY = 110;
inline constexpr int ClockMinutesX = 535, ClockSecondsX = 585, ClockY = 138;
inline constexpr int LivesX = 456, LivesY = 216, LivesStep = 32;
inline constexpr int PocketX = 448, PocketY = 368, PocketStep = 64, PocketSize = 48;
inline constexpr int PocketNameCentreX = 472, PocketNameY = 418;
// A pocket's name stays within its column, two pixels clear of the next; a longer one takes two
// lines.
inline constexpr int PocketNameWidth = PocketStep - 2, PocketNameLineStep = 10;
inline constexpr int ObjectiveCentreX = 569, ObjectiveY = 237, ObjectiveLineStep = 10;
inline constexpr int NoticeCentreX = 224;
}  // namespace GamePanelLayout
