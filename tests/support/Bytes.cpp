/*
 * Each byte becomes two lowercase hex digits and a space, so byte 10 gives "0a ".
 */
#include "support/Bytes.h"

#include <cstdio>

namespace testing_support {

std::string Hex(const std::string& bytes) {
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02x ", c);
        out += buf;
    }
    return out;
}

}  // namespace testing_support
