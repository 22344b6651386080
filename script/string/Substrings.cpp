#include "script/string/Substrings.h"

#include <string>

template <class Derived>
ScriptResult EndPiece<Derived>::Evaluate(const ScriptContext& context) const {
    ScriptResult s = source.Evaluate(context);
    if (s.status) return s;
    const ScriptResult n = count.Evaluate(context);
    if (n.status) return n;
    const size_t length = s.text.size();
    if (uint32_t(n.number) > length) {
        return ScriptResult(std::string(Derived::kFunctionName) +
                            ": Asked for more characters than the length of the string (string "
                            "length " +
                            std::to_string(length) + ", asked for " + std::to_string(n.number) +
                            ")");
    }
    return MakeStringResult(0, std::string(Derived::Cut(s.text, uint32_t(n.number))));
}

template class EndPiece<LeftStr>;
template class EndPiece<RightStr>;

ScriptResult MidStr::Evaluate(const ScriptContext& context) const {
    ScriptResult s = source.Evaluate(context);
    if (s.status) return s;
    const ScriptResult p = start.Evaluate(context);
    if (p.status) return p;
    const ScriptResult n = count.Evaluate(context);
    if (n.status) return n;
    const size_t length = s.text.size();
    // The start is tested first, so an empty source always fails here.
    if (p.number < 1 || size_t(p.number) > length) {
        return ScriptResult("Mid$: Starting index must be within the string length (range 1-" +
                            std::to_string(length) + ")");
    }
    const size_t from = size_t(p.number) - 1;
    if (uint32_t(n.number) > length - from) {
        return ScriptResult(
            "Mid$: Asked for more characters than available at that position "
            "(pos " +
            std::to_string(p.number) + ", length " + std::to_string(n.number) + ", string length " +
            std::to_string(length) + ")");
    }
    return MakeStringResult(0, s.text.substr(from, uint32_t(n.number)));
}
