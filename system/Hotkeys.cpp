#include "system/Hotkeys.h"

#include <allegro.h>

#include <filesystem>
#include <system_error>

#include "base/ReplaceFile.h"
#include "platform/Devices.h"
#include "platform/Paths.h"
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

std::string ScreenshotFileName(int32_t number) {
    return JoinPath(kScreenshotFolder, std::to_string(number) + ".bmp");
}

void SaveScreenshot() {
    if (TheDisplay == nullptr || TheDisplay->Shown() == nullptr) return;
    std::error_code error;
    std::filesystem::create_directory(kScreenshotFolder, error);
    if (!std::filesystem::is_directory(kScreenshotFolder, error)) return;
    PALETTE palette;
    get_palette(palette);
    const std::string name = ScreenshotFileName(++ScreenshotNumber);
    // Drawn into a temporary file first, then put in place whole like every file we write.
    const auto temp = TempFile::Create();
    std::string bytes;
    if (!temp || save_bmp(temp->Path().c_str(), TheDisplay->Shown(), palette) != 0 ||
        !ReadWholeFile(temp->Path(), bytes) || !ReplaceFileContents(name, bytes))
        return;
    ScriptErrorMessage = "Screenshot saved to \"" + name + "\"";
}

bool HandleHotkeys() {
    if (gDisplayModes.displaySwitchedIn.exchange(false)) {
        if (Devices().display->SwitchLosesVideoMemory()) {
            gDisplayModes.graphicsResetPending = true;
            return true;
        }
    }
    gDisplayModes.graphicsResetPending = false;
    if (HotkeyLockTicks > 0) {
        --HotkeyLockTicks;
        return false;
    }
    const Keyboard& keyboard = *Devices().keyboard;
    if (keyboard.IsDown(KEY_F10)) {
        HotkeyLockTicks = kModeSwitchLockTicks;
        return true;
    }
    if (keyboard.IsDown(KEY_F9)) SaveScreenshot();
    return false;
}
