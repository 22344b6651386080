/*
 * Turns a line of text into the saved bytes of a numeric, string, object or monster holder by
 * parsing it into a fresh holder and saving that, and rebuilds an instruction of a given type code
 * from saved bytes.
 */
#include "InstructionCases.h"

#include "levelscript/operands/Identifier.h"
#include "levelscript/operands/MonsterIdentifier.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

namespace {
template <class H>
std::string RecordOf(const std::string& text) {
    H holder;
    EXPECT_EQ(holder.Parse(text, 0).status, 0) << text;
    return testing_support::SaveToBytes(holder);
}
}  // namespace

std::string FunctionRecord(const std::string& text) {
    return RecordOf<Function>(text);
}
std::string StringRecord(const std::string& text) {
    return RecordOf<StringFunction>(text);
}
std::string ObjectOperandRecord(const std::string& text) {
    return RecordOf<Identifier>(text);
}
std::string MonsterOperandRecord(const std::string& text) {
    return RecordOf<MonsterIdentifier>(text);
}

std::unique_ptr<ScriptInstruction> LoadInstruction(int32_t code, const std::string& bytes) {
    std::unique_ptr<ScriptInstruction> node = Command::Kinds().Make(code);
    // Null both when the code makes no instruction and when loading fails.
    if (!node || !testing_support::LoadFromBytes(*node, bytes)) return nullptr;
    return node;
}
