#pragma once

// The play screen's one message line: game messages, the screenshot notice, script errors with
// their place and the Display instruction all replace its text.

#include <string>

extern std::string ScriptErrorMessage;
