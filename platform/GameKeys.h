#pragma once

// The keys play reads, by the game's own names: the arrows, the letter and number keys of the
// pockets and actions, and the function keys of the screens over play. The keyboard device
// speaks in the library's scancodes; Scancode() gives the one each name stands for, from the one
// table in GameKeys.cpp.

enum class GameKey {
    Left,
    Right,
    Up,
    Down,
    Enter,
    Escape,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    D,
    M,
    P,
    T,
    X,
    Z,
    Digit1,
    Digit2,
    Digit3,
    F1,
    F2,
    F8,  // the last name
};
inline constexpr int kGameKeyCount = static_cast<int>(GameKey::F8) + 1;

// The library's scancode of `key`, as Keyboard::IsDown takes it.
int Scancode(GameKey key);
