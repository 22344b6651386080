#pragma once

// Names the instances of a parameterised test by their place in the table ("case0", "case1"...),
// so that test names stay short and the same on every run whatever the case struct holds.

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return "case" + std::to_string(info.index);
    }
};

}  // namespace testing_support
