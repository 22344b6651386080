#pragma once

// The monster operand of scripts: names one live monster (see IdentifierOperand for the forms;
// there is no Inv form). Record "ID_M" version 1; kinds 0 name, 1 This, 2 From, 3 Name, 4 Hit.

#include "levelscript/operands/IdentifierOperand.h"

class MonsterIdentifier final : public IdentifierOperand {
  public:
    static constexpr uint32_t kTag = MakeTag("ID_M");
    static constexpr int16_t kVersion = 1;

    MonsterIdentifier();
    MonsterIdentifier(const MonsterIdentifier&) = default;
    MonsterIdentifier& operator=(const MonsterIdentifier&) = default;
    MonsterIdentifier(MonsterIdentifier&&) noexcept = default;
    MonsterIdentifier& operator=(MonsterIdentifier&&) noexcept = default;

  protected:
    int32_t IndexByName(std::string_view wanted) const override;
    int32_t IndexAtCell(const Point& cell) const override;
    int32_t OwnerIndex(const ScriptContext& context) const override;
    IntOutcome FindHit(ScriptRun& run) const override;
};
