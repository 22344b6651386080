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

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new HeadlessAllegro);
    return RUN_ALL_TESTS();
}
