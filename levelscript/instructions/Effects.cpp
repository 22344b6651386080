/*
 * Parses, prints and runs two instructions that each queue one effect: Sound Effect and Video
 * Effect. Parse feeds the line through a ParseCursor as a chain of && steps, so the first step
 * that fails stops the chain, and Finish builds the result. ToText prints the canonical line, with
 * every optional part written out. Exec evaluates the operands and checks their ranges before it
 * touches ActionQueue, so a failing line queues nothing.
 */
#include "levelscript/instructions/Effects.h"

#include <array>
#include <vector>

#include "levelscript/operands/SettingWords.h"
#include "play/ActionQueue.h"
#include "script/core/ScriptText.h"
#include "world/TypeTables.h"

namespace {

// The two opening words of the line; Leads uses only the first.
constexpr std::array<std::string_view, 2> kSoundWords = {"sound", "effect"};
constexpr std::array<std::string_view, 2> kVideoWords = {"video", "effect"};
// Each word's code is the stored effect and indexes kVideoEffectTexts, so the two tables must keep
// the same order.
constexpr SettingWord kVideoEffectWords[] = {{"vstripes", 0}, {"hstripes", 1}, {"lightning", 2}};
constexpr std::array<std::string_view, 3> kVideoEffectTexts = {"VStripes ", "HStripes ",
                                                               "Lightning "};
// Printed in place of the name when the stored number is outside the sound table.
constexpr const char* kUnknownSoundText = "!!!ERROR!!!";

// A sound named in a line or a record: the table's entry, if there is one.
bool KnownSound(int32_t sound) {
    // Both ToText and Exec call this, because a stored record can hold any number, including a
    // negative one.
    return sound >= 0 && size_t(sound) < SoundCatalogue().size();
}

// The sound names in lower case, in table order: the first that begins the text is taken.
const std::vector<std::string>& LowerSoundNames() {
    // Built once, on the first call, from the sound table, so index i here is sound number i.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> lower;
        for (const char* name : SoundCatalogue()) lower.push_back(ToLower(name));
        return lower;
    }();
    return names;
}

// On success `sound` is the table index; on failure it is left as it was and the cursor holds the
// message.
bool TakeSoundName(ParseCursor& c, int32_t& sound) {
    if (c.Failed()) return false;
    const auto& names = LowerSoundNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (c.Accept(names[i])) {
            sound = int32_t(i);
            return true;
        }
    }
    return c.Fail("Unknown Sound Effect type");
}

// Whether an operand of a Sound Effect line is followed by a "%".
enum class Unit { Plain, Percent };

// An optional part of a Sound Effect line: its word, its operand and its unit; left out, the
// operand is the literal `omitted`.
bool OptionalPart(ParseCursor& c, std::string_view word, Function& operand, Unit unit,
                  std::string_view omitted) {
    if (c.Failed()) return false;
    // When the word is absent, the default literal is parsed into the operand, so every record
    // holds all three operands and ToText always has something to print.
    if (!c.Accept(word)) {
        operand.Parse(omitted, c.Flags());
        return true;
    }
    // The "%" is required only for Unit::Percent, so "vol 50" fails with "Missing %" while "pan
    // -20" needs none.
    return c.Member(operand) && (unit == Unit::Plain || c.Expect("%", "Missing %"));
}

// Evaluates a colour, which must lie within 0-255.
IntOutcome EvalColour(ScriptRun& run, const Function& colour, std::string_view name) {
    // A failed evaluation is passed on unchanged, before any range check.
    const IntOutcome v = colour.Eval(run);
    if (!v) return v;
    if (v.value < 0 || v.value > 255)
        return run.Fail("Video Effect: ", name, " value must be in range 0-255 (was ", v.value,
                        ")");
    return v;
}

}  // namespace

LeadBytes SoundEffect::Leads() {
    return LeadBytes::Word(kSoundWords[0]);
}

ScriptResult SoundEffect::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // The parts are tried only in the order vol, pan, freq, so "pan 10 vol 50" takes pan, then
    // finds no "freq" and leaves "vol 50" unread.
    c.Keywords(kSoundWords) && TakeSoundName(c, sound) &&
        OptionalPart(c, "vol", volume, Unit::Percent, "100") &&
        OptionalPart(c, "pan", pan, Unit::Plain, "0") &&
        OptionalPart(c, "freq", frequency, Unit::Percent, "100");
    return c.Finish(*this);
}

std::string SoundEffect::ToText() const {
    const std::string name =
        KnownSound(sound) ? SoundCatalogue()[size_t(sound)] : kUnknownSoundText;
    // The defaults are printed too: "sound effect boom" reads back as "Sound Effect <name> Vol
    // 100% Pan 0 Freq 100%".
    return "Sound Effect " + name + " Vol " + volume.ToText() + "% Pan " + pan.ToText() + " Freq " +
           frequency.ToText() + "%";
}

IntOutcome SoundEffect::Exec(ScriptRun& run) const {
    // A damaged record may name a sound the game doesn't have.
    if (!KnownSound(sound)) return run.Fail("Sound Effect: Unknown sound effect (was ", sound, ")");
    // Evaluated in the order pan, volume, frequency, and every range check waits until all three
    // have succeeded.
    const IntOutcome p = pan.Eval(run);
    if (!p) return p;
    const IntOutcome v = volume.Eval(run);
    if (!v) return v;
    const IntOutcome f = frequency.Eval(run);
    if (!f) return f;
    if (p.value < -100 || p.value > 100)
        return run.Fail("Sound Effect: Pan value was out of range -100 to 100 (was ", p.value, ")");
    if (v.value < 0 || v.value > 100)
        return run.Fail("Sound Effect: Volume value was out of range 0 to 100 (was ", v.value, ")");
    if (f.value < 25 || f.value > 400)
        return run.Fail("Sound Effect: Frequency value was out of range 25% to 400% (was ", f.value,
                        "%)");
    // Scaled by integer division: volume 100 gives 255, pan -100 gives 0, pan 0 gives 127
    // (25500/200) and pan 100 gives 255; frequency 25% gives 250 and 400% gives 4000.
    ActionQueue.push_back(Action::Sound(sound, v.value * 255 / 100, (p.value + 100) * 255 / 200,
                                        f.value * 1000 / 100));
    return 0;
}

LeadBytes VideoEffect::Leads() {
    return LeadBytes::Word(kVideoWords[0]);
}

ScriptResult VideoEffect::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // The effect word comes first, then three colour operands separated by commas, with no word
    // between them.
    c.Keywords(kVideoWords) &&
        TakeSettingWord(c, kVideoEffectWords, effect, "Unknown video effect") && c.Member(red) &&
        c.Expect(",") && c.Member(green) && c.Expect(",") && c.Member(blue);
    return c.Finish(*this);
}

std::string VideoEffect::ToText() const {
    // Each effect text ends with a blank, so the red operand follows it directly.
    return "Video Effect " + std::string(PrintedSetting(kVideoEffectTexts, effect, "")) +
           red.ToText() + "," + green.ToText() + "," + blue.ToText();
}

IntOutcome VideoEffect::Exec(ScriptRun& run) const {
    // The colours are checked red, green, blue, and before the effect code, so a bad colour is
    // reported even when the code is also bad.
    const IntOutcome r = EvalColour(run, red, "Red");
    if (!r) return r;
    const IntOutcome g = EvalColour(run, green, "Green");
    if (!g) return g;
    const IntOutcome b = EvalColour(run, blue, "Blue");
    if (!b) return b;
    // A damaged record may name an effect the screen can't draw.
    if (effect < 0 || size_t(effect) >= kVideoEffectTexts.size())
        return run.Fail("Video Effect: Unknown video effect (was ", effect, ")");
    // The cast is reached only after the range check above, so the code is 0, 1 or 2.
    ActionQueue.push_back(Action::VideoEffect(VideoEffectType(effect), r.value, g.value, b.value));
    return 0;
}
