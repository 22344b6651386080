/*
 * Records ScriptRun failures and writes their message parts; only the failure path reaches this
 * code.
 */
#include "script/core/ScriptRun.h"

#include <charconv>

ScriptFailure ScriptRun::Adopt(ScriptResult whole) {
    failure_ = std::move(whole);
    // Forces status 1, so a result adopted here reads as a failure even if it had succeeded.
    failure_.status = 1;
    return {};
}

std::string& ScriptRun::StartFailure() {
    // Replaces any earlier failure whole, so no number or text from it survives.
    failure_ = ScriptResult(std::string());
    return failure_.message;
}

void ScriptRun::Put(std::string& to, std::string_view text) {
    to.append(text.data(), text.size());
}

void ScriptRun::Put(std::string& to, int64_t n) {
    // 24 bytes cover the longest 64-bit value as text: 20 characters.
    char digits[24];
    to.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

void ScriptRun::Put(std::string& to, uint64_t n) {
    char digits[24];
    to.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}
