#pragma once

// Append$(s,s,...) (kind 2): its operands joined, at least one. Record "Cat$": i32 count, then
// the operands' "Fun$" records; a count of 0 or below loads as no operands.

#include <string>
#include <vector>

#include "script/core/ScriptKind.h"
#include "script/string/StringFunction.h"

class AppendStr final : public ScriptKind<AppendStr, StringValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Cat$");
    static constexpr const char* kName = "Append$";
    static constexpr const char* kHelpKey = "strappend";

    std::vector<StringFunction> operands;

    template <class F>
    void Fields(F& f) {
        int32_t count = int32_t(operands.size());
        f.I32(count);
        if constexpr (F::kLoading) {
            operands.clear();  // grown record by record: a damaged count reserves nothing
            for (int32_t i = 0; i < count && f.Ok(); ++i) f.Member(operands.emplace_back());
        } else {
            for (const StringFunction& operand : operands) f.Member(operand);
        }
    }

    static constexpr LeadBytes Leads() { return LeadBytes::Word("append$("); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    // The operands left to right, the first failure returned; "String too long" when the
    // joined string would reach 1000 bytes.
    bool Append(ScriptRun& run, std::string& out) const override;
};
