#pragma once

// The object operand of scripts: names one live object (see IdentifierOperand for the forms).
// Record "ID__" version 2; kinds 0 name, 1 This, 2 From, 3 Inv, 4 Name, 5 Hit.

#include "levelscript/operands/IdentifierOperand.h"

class Identifier final : public IdentifierOperand {
  public:
    static constexpr uint32_t kTag = MakeTag("ID__");
    static constexpr int16_t kVersion = 2;
    static constexpr int32_t kPockets = 3;

    Identifier();
    Identifier(const Identifier&) = default;
    Identifier& operator=(const Identifier&) = default;
    Identifier(Identifier&&) noexcept = default;
    Identifier& operator=(Identifier&&) noexcept = default;

  protected:
    int32_t IndexByName(std::string_view wanted) const override;
    int32_t IndexAtCell(const Point& cell) const override;
    int32_t OwnerIndex(const ScriptContext& context) const override;
    IntOutcome FindHit(ScriptRun& run) const override;
    IntOutcome FindInPocket(ScriptRun& run, int32_t pocket) const override;
};
