#pragma once

// A script that many owners hold at once: the objects and monsters of a live level use their
// level's scripts, and copying an owner copies no line. Whatever changes a script goes through
// Edit(), which first gives the owner a copy of its own while another owner shares it (copy on
// write). An owner that never had a script shares the one empty script.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "script/core/Script.h"

class SharedScript {
  public:
    SharedScript() = default;
    SharedScript(Script script);  // NOLINT: a script becomes this owner's own
    SharedScript& operator=(Script script);

    const Script& Get() const { return script_ ? *script_ : Empty(); }
    operator const Script&() const { return Get(); }  // NOLINT: reads see the script itself
    // This owner's script, to change: its own copy first while another owner shares it.
    Script& Edit();

    bool HasCode() const { return Get().HasCode(); }
    const std::vector<Command>& Lines() const { return Get().Lines(); }
    std::string ToText() const { return Get().ToText(); }
    // Whether both owners use the same script (not merely equal lines).
    bool SharedWith(const SharedScript& other) const { return script_ == other.script_; }

    // Loading changes this owner's script only; saving stores the lines as a Script does.
    bool Load(std::istream& in) { return Edit().Load(in); }
    bool Save(std::ostream& out) const { return Get().Save(out); }

  private:
    static const Script& Empty();
    std::shared_ptr<Script> script_;
};
