#pragma once

// A kind written like a call: a keyword that ends in "(", operands separated by "," and a
// closing ")", as in Mid$(s,2,3) or Len(s). The kind lists its operands in text order:
//
//   class LeftStr final : public CallKind<LeftStr, StringValue> {
//   public:
//       static constexpr const char* kName = "LeftStr";      // a miss is "Not LeftStr"
//       static constexpr const char* kKeyword = "left$(";    // matched in any case
//       static constexpr const char* kPrinted = "Left$(";    // the canonical spelling
//       static constexpr const char* kHelpKey = "strleft";
//       StringFunction source;
//       Function count;
//       auto Operands() { return std::tie(source, count); }
//       template <class F> void Fields(F& f) { f.Member(source).Member(count); }
//       ...
//   };
//
// and gets Parse and ToText. The record order (Fields) may differ from the text order.

#include <string>
#include <string_view>
#include <tuple>

#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"

template <class Derived, class Base>
class CallKind : public ScriptKind<Derived, Base> {
  public:
    static constexpr LeadBytes Leads() { return LeadBytes::Word(Derived::kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Derived::kName, Derived::kHelpKey);
        if (c.Keyword(Derived::kKeyword)) {
            // Once the cursor has failed it refuses every further step.
            std::apply(
                [&](auto&... operand) {
                    int index = 0;
                    (((index++ == 0 || c.Expect(",")) && c.Member(operand)), ...);
                },
                Self().Operands());
            c.Expect(")");
        }
        return c.Finish(*this);
    }

    std::string ToText() const override {
        std::string text = Derived::kPrinted;
        const char* separator = "";
        std::apply(
            [&](const auto&... operand) {
                ((text += separator, text += operand.ToText(), separator = ","), ...);
            },
            const_cast<CallKind*>(this)->Self().Operands());
        return text + ")";
    }

  private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

// A call of one operand; the shape above it evaluates the operand first (its failure is the
// answer) and makes the result from its value.
template <class Derived, class Base, class Operand>
class OneOperandCall : public CallKind<Derived, Base> {
  public:
    Operand operand;

    auto Operands() { return std::tie(operand); }
    template <class F>
    void Fields(F& f) {
        f.Member(operand);
    }
};
