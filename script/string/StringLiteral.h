#pragma once

// The string literal (kind 1): "text". Everything between two double quotes, in the case it
// was written; there is no escape, so a literal never holds a double quote. Record "StrV":
// the bytes and a zero byte.

#include <string>

#include "script/core/ScriptKind.h"

class StringLiteral final : public ScriptKind<StringLiteral, StringValue> {
  public:
    static constexpr int32_t kCode = 1;
    static constexpr uint32_t kTag = MakeTag("StrV");
    static constexpr const char* kName = "StringLiteral";
    static constexpr const char* kHelpKey = "scrstring";

    std::string value;

    StringLiteral() = default;
    explicit StringLiteral(std::string v) : value(std::move(v)) {}

    template <class F>
    void Fields(F& f) {
        f.Str(value);
    }

    // Unlike the other kinds, a literal consumes no white space after its closing quote and
    // keeps that white space at the start of its kept text.
    static constexpr LeadBytes Leads() { return LeadBytes::Bytes("\""); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override { return '"' + value + '"'; }
    const std::string* FixedText() const override { return &value; }
    bool Append(ScriptRun&, std::string& out) const override {
        out += value;
        return true;
    }
};
