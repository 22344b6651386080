/*
 * Handles the global hot keys in each update. A display switch that lost video memory, or F10,
 * asks the caller for a graphics reset, and F9 saves the shown page. Screenshots are numbered
 * above both this run's count and the highest number found in the folder. Each is drawn to a
 * temporary file and then put in place whole.
 */
#include "system/Hotkeys.h"

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/ReplaceFile.h"
#include "platform/Devices.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/TempFile.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/MessageLine.h"

int32_t HotkeyLockTicks = 0;
int32_t ScreenshotNumber = 0;

void ResetHotkeyGlobals() {
    HotkeyLockTicks = 0;
    ScreenshotNumber = 0;
}

namespace {
constexpr char kScreenshotExtension[] = ".bmp";
// A picture of the 640 x 480 screen at the deepest colour, with its headers and palette.
constexpr uint64_t kMostScreenshotBytes = 4u << 20;

// The n of a name "<n>.bmp" (decimal digits only), or none.
std::optional<int32_t> ScreenshotNumberOf(const std::string& name) {
    // sizeof counts the zero, so the extension length is 4: "12.bmp" gives digits 2, and a name of
    // four characters or fewer gives 0.
    const size_t digits = name.size() - std::min(name.size(), sizeof kScreenshotExtension - 1);
    // The comparison is case-sensitive, so "12.BMP" is not counted; more than ten digits are
    // refused.
    if (digits == 0 || digits > 10 || name.compare(digits, std::string::npos, kScreenshotExtension))
        return std::nullopt;
    // int64_t holds any ten digits (up to 9999999999), so the INT32_MAX check can come after the
    // loop.
    int64_t n = 0;
    for (size_t i = 0; i < digits; ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        n = n * 10 + (name[i] - '0');
    }
    if (n > INT32_MAX) return std::nullopt;
    return int32_t(n);
}
}  // namespace

std::string ScreenshotFileName(int32_t number) {
    return JoinPath(kScreenshotFolder, std::to_string(number) + kScreenshotExtension);
}

int32_t HighestScreenshotNumber(const std::string& folder) {
    int32_t highest = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // The error_code form never throws: a missing or unreadable folder gives 0, and an error while
    // iterating ends the scan.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
        highest = std::max(highest, ScreenshotNumberOf(it->path().filename().string()).value_or(0));
    return highest;
}

void SaveScreenshot() {
    if (TheDisplay == nullptr || TheDisplay->Shown() == nullptr) return;
    std::error_code error;
    std::filesystem::create_directory(kScreenshotFolder, error);
    if (!std::filesystem::is_directory(kScreenshotFolder, error)) return;
    // One above every picture already there, so that no earlier run's picture is replaced.
    const int32_t last = std::max(ScreenshotNumber, HighestScreenshotNumber(kScreenshotFolder));
    // One more would overflow int32_t, so no picture is saved.
    if (last == INT32_MAX) return;
    ScreenshotNumber = last + 1;
    const std::string name = ScreenshotFileName(ScreenshotNumber);
    PALETTE palette;
    get_palette(palette);
    // Drawn into a temporary file first, then put in place whole like every file we write.
    const auto temp = TempFile::Create();
    std::string bytes;
    // save_bmp returns nonzero on failure; the byte limit bounds the read back.
    if (!temp || save_bmp(temp->Path().c_str(), TheDisplay->Shown(), palette) != 0 ||
        !ReadWholeFile(temp->Path(), bytes, kMostScreenshotBytes) ||
        !ReplaceFileContents(name, bytes))
        return;
    // The notice appears only when every step succeeded.
    ScriptErrorMessage = "Screenshot saved to \"" + name + "\"";
}

bool HandleHotkeys() {
    // exchange reads and clears in one step, so a switch-in raised by the window thread between
    // the two is not lost.
    if (gDisplayModes.displaySwitchedIn.exchange(false)) {
        if (Devices().display->SwitchLosesVideoMemory()) {
            // Pending makes ResetGraphicsMode keep the mode, so only the bitmaps are released and
            // rebuilt; the next call clears it.
            gDisplayModes.graphicsResetPending = true;
            return true;
        }
    }
    gDisplayModes.graphicsResetPending = false;
    // The lock covers F9 as well; the display switch is checked before it.
    if (HotkeyLockTicks > 0) {
        --HotkeyLockTicks;
        return false;
    }
    const Keyboard& keyboard = *Devices().keyboard;
    if (keyboard.IsDown(KEY_F10)) {
        // A held F10 toggles once per 60 updates rather than on every update.
        HotkeyLockTicks = kModeSwitchLockTicks;
        return true;
    }
    if (keyboard.IsDown(KEY_F9)) SaveScreenshot();
    return false;
}
