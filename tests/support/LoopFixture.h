#pragma once

// A test of the loop machinery: scripted devices, a fresh temporary current folder (screenshots,
// settings), and every loop global back at its start value.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/scripted/ScriptedDevices.h"

class LoopTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Sets a 640x480 mode on the scripted display (a window unless told otherwise).
    void OpenDisplay(bool windowed = true);

    ScriptedDevices dev;
    std::filesystem::path folder;

  private:
    std::filesystem::path previousFolder_;
};
