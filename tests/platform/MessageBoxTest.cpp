/*
 * Checks that, without a display, ShowMessageBox writes "title: text" and a newline to stderr.
 */
#include <gtest/gtest.h>

#include "platform/MessageBox.h"

TEST(MessageBox, HeadlessItGoesToStderrTitled) {
    ::testing::internal::CaptureStderr();
    ShowMessageBox("Korvaste", "Unable to access game datafiles.");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Korvaste: Unable to access game datafiles.\n");
}
