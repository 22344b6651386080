/*
 * Defines the count of open guards, one per thread, starting at zero.
 */
#include "script/core/NestingGuard.h"

thread_local int NestingGuard::depth_ = 0;
