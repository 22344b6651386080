/*
 * Shared parse, text and run steps for the part of both Create instructions that runs from the
 * name to the cell.
 */
#include "levelscript/instructions/CreationPrefix.h"

#include "levelscript/instructions/InstructionRun.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"

bool CreationPrefix::ParseIn(ParseCursor& c) {
    if (!c.Member(name)) return false;
    // The flags are cleared first so that a reparse without "Bump" drops them. The parenthesised
    // variable is read only right after "Bump".
    bump = 0;
    hasBumpVariable = 0;
    if (c.Accept("bump")) {
        bump = 1;
        if (c.Accept("(")) {
            hasBumpVariable = 1;
            if (!c.Member(bumpVariable) || !c.Expect(")")) return false;
        }
    }
    // The entry is visible unless the word "Invisible" appears.
    visible = c.Accept("invisible") ? 0 : 1;
    return c.Expect("type", "Expected 'Type'") && c.Member(type) &&
           c.Expect("at", "Missing 'At'") && c.Member(x) && c.Expect(",") && c.Member(y);
}

std::string CreationPrefix::ToText(std::string_view head) const {
    std::string text = std::string(head) + name.ToText();
    if (bump) {
        text += " Bump";
        if (hasBumpVariable) text.append("(").append(bumpVariable.ToText()).append(")");
    }
    if (!visible) text += " Invisible";
    return text + " Type " + type.ToText() + " At " + x.ToText() + "," + y.ToText();
}

bool CreationPrefix::EvaluateCell(ScriptRun& run, std::string_view who, Point& cell) const {
    int32_t column = 0, row = 0;
    if (!EvalInto(x, run, column) || !EvalInto(y, run, row)) return false;
    // ScriptCell turns the script's column and row into a map cell. A cell off the map fails,
    // quoting the numbers as evaluated.
    cell = ScriptCell(column, row);
    if (PlayedMap().Contains(cell)) return true;
    return run.Fail(who, ": Location must be on map (was ", column, ",", row, ")");
}

bool CreationPrefix::SettleName(ScriptRun& run, const NameRules& rules, std::string& final,
                                int32_t& variable) const {
    variable = 0;
    // With Bump, a taken name is replaced by rules.unique's result instead of failing, and the
    // variable number must lie between 1 and kStringVariables. Without Bump, a name already taken
    // fails.
    if (bump) {
        final = rules.unique(final);
        if (!hasBumpVariable) return true;
        if (!EvalInto(bumpVariable, run, variable)) return false;
        if (variable >= 1 && variable <= kStringVariables) return true;
        return run.Fail(rules.who, ": Global string variable out of range 1-", kStringVariables,
                        " (was ", variable, ")");
    }
    if (!rules.taken(final)) return true;
    return run.Fail(rules.who, ": ", rules.thing, " name \"", final, "\" already in use");
}

void CreationPrefix::AnnounceName(int32_t variable, const std::string& final) {
    // Variable n is slot n-1 of ScriptStringVariables, and 0 writes nothing.
    if (variable > 0) ScriptStringVariables[size_t(variable - 1)] = final;
}
