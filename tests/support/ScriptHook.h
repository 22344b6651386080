#pragma once

// A script line that runs a piece of test code: it stands in for the instructions that change
// the world in ways no built instruction can yet (moving the player, making a monster), so the
// rules around scripts can be tried with scripts that really run.

#include <functional>
#include <memory>
#include <utility>

#include "script/core/Command.h"
#include "script/core/Script.h"
#include "script/core/ScriptKind.h"

class ScriptHook : public ScriptKind<ScriptHook, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Hook");
    using Action = std::function<void(const ScriptContext&)>;

    ScriptResult Execute(const ScriptContext& context) const override {
        if (action) action(context);
        return ScriptResult();
    }

    Action action;
};

// A script of one line that runs `action`.
inline Script HookScript(ScriptHook::Action action) {
    // Held under the code of Nop: a built kind, so the line is copied with its script, and one
    // the interpreter simply runs.
    auto hook = std::make_unique<ScriptHook>();
    hook->action = std::move(action);
    Script script;
    script.Lines().emplace_back().Set(NopInstruction, std::move(hook));
    return script;
}
