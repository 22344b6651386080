/*
 * Builds the out-of-range failure: with set GV, count 200 and n 201, it gives "GV: Variable 201
 * does not exist, allowed range is 1-200".
 */
#include "levelscript/readings/ReadingShapes.h"

#include "world/LiveWorld.h"

ScriptFailure VariableNumberOutOfRange(ScriptRun& run, int32_t n, const VariableSet& set) {
    return run.Fail(set.shortName, ": Variable ", n, " does not exist, allowed range is 1-",
                    set.count);
}
