/*
 * Gives scripts copy-on-write sharing. Construction and assignment give the owner a fresh script,
 * Edit copies only while another holder shares it, and one static empty script serves every owner
 * without one.
 */
#include "world/SharedScript.h"

#include <utility>

SharedScript::SharedScript(Script script) : script_(std::make_shared<Script>(std::move(script))) {}

SharedScript& SharedScript::operator=(Script script) {
    script_ = std::make_shared<Script>(std::move(script));
    return *this;
}

Script& SharedScript::Edit() {
    if (!script_) {
        script_ = std::make_shared<Script>();
    } else if (script_.use_count() > 1) {
        script_ = std::make_shared<Script>(*script_);
    }
    return *script_;
}

const Script& SharedScript::Empty() {
    static const Script empty;
    return empty;
}
