// Every test program runs with the game library installed headless: memory bitmaps,
// packfiles and datafiles work; there is no timer, keyboard or mouse.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

namespace {
class HeadlessAllegro : public ::testing::Environment {
  public:
    void SetUp() override {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
            GTEST_FAIL() << "install_allegro(SYSTEM_NONE) failed";
        }
        set_color_depth(16);
    }
};
}  // namespace

// A test process skips the leak check at its end by default: one check costs more than most
// tests, and ctest starts a process for each. The whole-program runs ask for it
// (ASAN_OPTIONS=detect_leaks=1), so every leak any test makes is still found.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new HeadlessAllegro);
    return RUN_ALL_TESTS();
}
