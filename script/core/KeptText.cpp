#include "script/core/KeptText.h"

#include "script/core/NestingGuard.h"
#include "script/core/ScriptText.h"

void KeptText::Keep(std::string_view text, size_t at) {
    if (at > text.size()) at = text.size();
    at_ = int32_t(at);
    // Depth 1: the node of an outermost holder; 0: a node parsed on its own.
    // Nothing left after the construct (most lines) needs no copy.
    if (NestingGuard::Depth() <= 1 && at < text.size()) {
        text_ = std::make_unique<std::string>(ToLower(text.substr(at)));
    } else {
        text_.reset();
    }
}
