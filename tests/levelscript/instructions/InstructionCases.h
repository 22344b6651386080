#pragma once

// What the tests of the player, effect, call, teleport and object instructions share: a parse
// case run on a fresh instruction of one type code, and the records of an instruction.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "script/core/Command.h"
#include "script/corpus/ParseCase.h"
#include "support/Bytes.h"

// A parse case for the instruction of type `code` (a miss is that kind's own).
struct KindParseCase {
    int32_t code;
    ParseCase c;
};

inline void PrintTo(const KindParseCase& k, std::ostream* os) {
    *os << k.code << ": \"" << k.c.text << '"';
}

inline void ExpectKindParse(const KindParseCase& k) {
    std::unique_ptr<ScriptInstruction> node = Command::Kinds().Make(k.code);
    ASSERT_TRUE(node);
    const ScriptResult r = node->Parse(k.c.text, k.c.flags);
    const bool ok = r.status == 0;
    ExpectOutcome(k.c, r, ok ? node.get() : nullptr, ok ? node->ToText() : std::string());
}

// The record of the instruction on line `text`, without the "Comm" holder around it.
inline std::string InstructionRecord(const std::string& text) {
    Command line;
    EXPECT_EQ(line.Parse(text, 0).status, 0) << text;
    return line.GetNode() ? testing_support::SaveToBytes(*line.GetNode()) : std::string();
}

// The record of a numeric expression's holder, as nested in an instruction's record.
std::string FunctionRecord(const std::string& text);
// The same for a string expression and for the object and monster operands.
std::string StringRecord(const std::string& text);
std::string ObjectOperandRecord(const std::string& text);
std::string MonsterOperandRecord(const std::string& text);

// An instruction of type `code` loaded from `bytes`, or null when its Load fails.
std::unique_ptr<ScriptInstruction> LoadInstruction(int32_t code, const std::string& bytes);
