/*
 * Defines the one global string kept for script error messages.
 */
#include "engine/MessageLine.h"

std::string ScriptErrorMessage;
