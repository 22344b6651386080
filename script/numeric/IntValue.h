#pragma once

// The integer literal (kind 1): 12, -453, +7. Parsed as a decimal number in the given text
// (not the lower-cased copy); a text that yields no 32-bit number is not a literal.

#include <string>

#include "script/core/ScriptKind.h"

class IntValue final : public ScriptKind<IntValue, Value> {
  public:
    static constexpr uint32_t kTag = MakeTag("IntV");
    static constexpr const char* kName = "IntValue";
    static constexpr const char* kHelpKey = "";

    int32_t value = 0;

    IntValue() = default;
    explicit IntValue(int32_t v) : value(v) {}

    template <class F>
    void Fields(F& f) {
        f.I32(value);
    }

    static constexpr LeadBytes Leads() { return LeadBytes::Bytes("0123456789+-"); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override { return std::to_string(value); }
    IntOutcome Eval(ScriptRun&) const override { return value; }
    const int32_t* FixedInt() const override { return &value; }
    bool SetFixedInt(int32_t v) override {
        value = v;
        return true;
    }
};
