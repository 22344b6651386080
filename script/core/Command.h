#pragma once

// One line of a script: the holder of the line's instruction and its type code.
//
// Record "Comm": tag, version 0, i32 type code, then the instruction's own record. The type
// code outlives the instruction: a line that failed to load or parse keeps its code without an
// instruction, prints as the empty string, stores the default instruction of its code, and
// fails when run instead of reading a missing instruction.

#include <cstdint>

#include "script/core/ScriptHolder.h"
#include "script/core/ScriptNodes.h"

// The instruction type codes that the interpreter and the runners tell apart.
enum InstructionType : int32_t {
    NopInstruction = 0,
    StopInstruction = 1,
    IfInstruction = 11,
    ElseInstruction = 12,
    EndIfInstruction = 13,
    RemInstruction = 20,
};

// The failure by which the Stop instruction ends its script; the interpreter turns exactly this
// message into success.
inline constexpr const char* kStopMessage = "STOP";

class Command final : public ScriptHolder<Command, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Comm");
    static constexpr HolderRules kRules = HolderRules::Statement;
    static constexpr const char* kNoMatch = "Unrecognised instruction";
    static constexpr const char* kNoNode =
        "Internal Error: Command doesn't have an associated ScriptInstruction";

    // The 48 instruction classes by type code (0-51 without 24, 25, 26 and 29) and the fixed
    // order in which a source line is offered to them.
    static const KindTable<ScriptInstruction>& Kinds();

    int32_t TypeCode() const { return Kind(); }
};
