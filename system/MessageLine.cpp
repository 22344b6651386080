/*
 * Text of the play screen's message line, replaced whole by each writer.
 */
#include "system/MessageLine.h"

std::string ScriptErrorMessage;
