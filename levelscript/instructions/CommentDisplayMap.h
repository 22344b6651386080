#pragma once

// Three instructions for the author and the player's view: the comment line ("# ..."), which
// keeps its text and does nothing; Display, which puts a string on the play screen's message
// line; and Map, which lets the player open the in-game map or not, opens it at once (once a
// tick at most), or marks an area of cells explored or unexplored.

#include <string>

#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/ScriptLocation.h"
#include "script/string/StringFunction.h"

class Rem final : public ScriptKind<Rem, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("RemC");
    static constexpr const char* kName = "Rem";
    static constexpr const char* kHelpKey = "scrincomment";

    std::string comment;  // as written, from its first non-blank character

    template <class F>
    void Fields(F& f) {
        f.Str(comment);
    }
    static constexpr std::string_view kKeyword = "#";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override { return "# " + comment; }
    // A comment does nothing when run: the script passes over its line without calling it.
    IntOutcome Exec(ScriptRun&) const override { return 0; }
    bool Inert() const override { return true; }
};

class Display final : public ScriptKind<Display, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Disp");
    static constexpr const char* kName = "Display";
    static constexpr const char* kHelpKey = "scrindisplay";

    StringFunction message;

    template <class F>
    void Fields(F& f) {
        f.Member(message);
    }
    static constexpr std::string_view kKeyword = "display";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override { return "Display " + message.ToText(); }
    IntOutcome Exec(ScriptRun& run) const override;
};

enum class MapMode : int32_t {
    Enable = 0,
    Disable = 1,
    Toggle = 2,
    Show = 3,
    Reveal = 4,
    Hide = 5
};

class Map final : public ScriptKind<Map, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("MapD");
    static constexpr const char* kName = "Map";
    static constexpr const char* kHelpKey = "scrinmap";

    int32_t mode = int32_t(MapMode::Show);
    ScriptArea area;  // Reveal and Hide

    template <class F>
    void Fields(F& f) {
        f.I32(mode).Member(area);
    }
    static constexpr std::string_view kKeyword = "map";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;

  private:
    IntOutcome MarkArea(ScriptRun& run, uint8_t explored) const;
};
