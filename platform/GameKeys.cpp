/*
 * Maps each game key name to a library scancode through a table indexed by the name's value,
 * checked when compiling.
 */
#include "platform/GameKeys.h"

#include <allegro.h>

#include <iterator>

namespace {

struct KeyCode {
    GameKey key;
    int scancode;
};

// In the order of the names: row n holds the name whose value is n.
constexpr KeyCode kCodes[] = {
    {GameKey::Left, KEY_LEFT},
    {GameKey::Right, KEY_RIGHT},
    {GameKey::Up, KEY_UP},
    {GameKey::Down, KEY_DOWN},
    {GameKey::Enter, KEY_ENTER},
    {GameKey::Escape, KEY_ESC},
    {GameKey::LeftShift, KEY_LSHIFT},
    {GameKey::RightShift, KEY_RSHIFT},
    {GameKey::LeftControl, KEY_LCONTROL},
    {GameKey::RightControl, KEY_RCONTROL},
    {GameKey::D, KEY_D},
    {GameKey::M, KEY_M},
    {GameKey::P, KEY_P},
    {GameKey::T, KEY_T},
    {GameKey::X, KEY_X},
    {GameKey::Z, KEY_Z},
    {GameKey::Digit1, KEY_1},
    {GameKey::Digit2, KEY_2},
    {GameKey::Digit3, KEY_3},
    {GameKey::F1, KEY_F1},
    {GameKey::F2, KEY_F2},
    {GameKey::F8, KEY_F8},
};

// Fails the build unless there is exactly one row per name and row n holds name n; that is what
// lets Scancode index kCodes directly, so a new name needs its row at the matching position.
constexpr bool EveryNameInItsRow() {
    if (std::size(kCodes) != size_t(kGameKeyCount)) return false;
    for (size_t n = 0; n < std::size(kCodes); ++n)
        if (static_cast<size_t>(kCodes[n].key) != n) return false;
    return true;
}
static_assert(EveryNameInItsRow(), "one row per key name, in the order of the names");

}  // namespace

int Scancode(GameKey key) {
    return kCodes[static_cast<size_t>(key)].scancode;
}
