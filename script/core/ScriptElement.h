#pragma once

// The interfaces of every object of the script language: stored (Storable), parsed from a
// source line, printed back as canonical text and run against the game state.

#include <string>
#include <string_view>

#include "base/records/Storable.h"
#include "script/core/ScriptContext.h"
#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"

class ScriptParsable {
  public:
    // Parses a construct from the start of `text` (as typed: any case, leading white space).
    virtual ScriptResult Parse(std::string_view text, ScriptKindFlags flags);

  protected:
    ~ScriptParsable() = default;
};

class ScriptPrintable {
  public:
    // The canonical text of the construct.
    virtual std::string ToText() const;

  protected:
    ~ScriptPrintable() = default;
};

class ScriptExecutable {
  public:
    // Runs an instruction; expressions and conditions call it Evaluate.
    virtual ScriptResult Execute(const ScriptContext& context) const;

  protected:
    ~ScriptExecutable() = default;
};

class ScriptElement : public Storable,
                      public ScriptParsable,
                      public ScriptPrintable,
                      public ScriptExecutable {
  public:
    ScriptElement() = default;
    ScriptElement(const ScriptElement&) = default;
    ScriptElement& operator=(const ScriptElement&) = default;
    virtual ~ScriptElement() = default;
};
