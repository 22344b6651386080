#pragma once

// The interface of every node of the script language: stored (Storable), parsed from a source
// line, printed back as canonical text and run against the game state. One class, so a node
// carries one table pointer; the holders (ScriptHolder.h) have the same calls without it.

#include <string>
#include <string_view>

#include "base/records/Storable.h"
#include "script/core/ScriptContext.h"
#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"

// The whole-result run of a script or instruction, for tools and tests.
class ScriptExecutable {
  public:
    // Runs an instruction; expressions and conditions call it Evaluate.
    virtual ScriptResult Execute(const ScriptContext& context) const;

  protected:
    ~ScriptExecutable() = default;
};

class ScriptElement : public Storable {
  public:
    ScriptElement() = default;
    ScriptElement(const ScriptElement&) = default;
    ScriptElement& operator=(const ScriptElement&) = default;
    virtual ~ScriptElement() = default;

    // Parses a construct from the start of `text` (as typed: any case, leading white space).
    virtual ScriptResult Parse(std::string_view text, ScriptKindFlags flags);
    // The canonical text of the construct.
    virtual std::string ToText() const;
    // Runs an instruction; expressions and conditions call it Evaluate.
    virtual ScriptResult Execute(const ScriptContext& context) const;
};
