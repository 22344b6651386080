// The system's quit signals, each in a child process of its own: the handler stays for the run.
#include "platform/SystemQuitSignals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>

namespace {
constexpr int kAsked = 3;
constexpr int kNotAsked = 4;

// Catches the signals, sends `signal` to this process and ends with whether the game was asked.
[[noreturn]] void CatchThenRaise(int signal) {
    SystemQuitSignals quit;
    if (quit.Requested()) std::_Exit(kAsked);  // asked before anything was sent
    quit.Catch();
    raise(signal);
    std::_Exit(quit.Requested() ? kAsked : kNotAsked);
}
}  // namespace

// Ctrl+C, a kill and a lost terminal no longer end the process: they ask the game to end.
TEST(SystemQuitSignals, EachCaughtSignalAsksTheGameToEnd) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(CatchThenRaise(signal), ::testing::ExitedWithCode(kAsked), "") << signal;
    }
}

// Other signals keep their own handling.
TEST(SystemQuitSignals, OtherSignalsAreLeftAlone) {
    EXPECT_EXIT(CatchThenRaise(SIGUSR1), ::testing::KilledBySignal(SIGUSR1), "");
}
