#pragma once

// An exhaustive loop dealt round several test cases that ctest runs side by side: share s of
// kShares takes the cases whose position i gives i % kShares == s. Together the shares still
// cover every case exactly once, and each finishes in a few seconds under the sanitizers.
//
//   class Cuts : public SomeFixture, public Shared {};
//   TEST_P(Cuts, EveryCutFails) { for (size_t i = 0; i < n; ++i) if (Mine(i)) ...; }
//   INSTANTIATE_TEST_SUITE_P(Shares, Cuts, AllShares());

#include <gtest/gtest.h>

#include <cstddef>

inline constexpr size_t kShares = 8;

class Shared : public ::testing::WithParamInterface<size_t> {
  protected:
    // True when case `i` of the loop belongs to this share.
    static bool Mine(size_t i) { return i % kShares == GetParam(); }
};

inline auto AllShares() {
    return ::testing::Range<size_t>(0, kShares);
}
