#pragma once

// The play screen's one message line: game messages, the screenshot notice, script errors with
// their place, the time-limit text and whatever a script displays all replace its text.

#include <string>

extern std::string ScriptErrorMessage;
