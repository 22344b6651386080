#pragma once

// The few shapes that most readings of the running game share, each written once. A kind is
// a row of words (record tag, the name its miss reports, keyword, printed spelling, help key)
// and the function that reads the value, given to the shape:
//
//   IntOutcome ReadTimeLeft(ScriptRun& run);
//   inline constexpr PlainRow<NumberRead> kTimeLeftRow{
//       {MakeTag("TiLe"), "TimeLeft/PlayerHealth", "timeleft", "TimeLeft", "valtimeleft"},
//       ReadTimeLeft};
//   using TimeLeft = PlainReading<Value, kTimeLeftRow>;
//
// The shapes:
//   PlainReading          keyword                          TimeLeft, Called, PlayerName$
//   OwnedReading          keyword ["(" owner ")"]          ObjectX, ObjectX(Crate1)
//   GlobalVariableReading "kw(" index ")"                  GV(n), GV$(n)
//   OwnedVariableReading  "kw(" index ["," owner] ")"      OV(n), OV(n,Door2), MV$(n)
//   OperandReading        "kw(" operand ")"                OName$(Crate1), ObjectVisible(Bob)
//   CellReading           "kw(" x "," y ")"                FType$(3,4), Blocked(3,4)
//   AreaReading           "kw(" [subject "In"] area ")"    PlayerWithin(1,1 To 3,3)
// A bare form (no owner named) means the object or monster whose script runs; it parses only
// in that kind of script, and an Owner row says which.
//
// A reading function answers as its family does (ScriptRun.h): a number or condition gives an
// IntOutcome, a string appends to the caller's text and gives true; the shape has already
// evaluated the members and passes their values after `run` (and `out` for strings).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "levelscript/operands/Identifier.h"
#include "levelscript/operands/MonsterIdentifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"
#include "script/numeric/ScriptLocation.h"
#include "script/string/StringFunction.h"
#include "world/LiveWorld.h"

// The words of one kind.
struct ReadingWords {
    uint32_t tag;
    const char* name;     // a miss is "Not <name>"
    const char* keyword;  // lower case; a prefix of the text
    const char* printed;  // the canonical spelling
    const char* helpKey;
    bool readsFieldsAtAnyVersion = false;  // a negative version still has its members
};

// A row: the words and the reading function (of the shape's signature).
template <class Read>
struct ReadingRow {
    ReadingWords words;
    Read read;
    ScriptKindFlags needs = 0;  // PlainReading: flags the script must have, tested after the
    const char* refused = "";   // keyword, and the parse failure without them
};

// The statics that the kind machinery and the catalogue ask of a kind, taken from its row.
template <const auto& R>
struct KindWords {
    static constexpr uint32_t kTag = R.words.tag;
    static constexpr bool kReadsFieldsAtAnyVersion = R.words.readsFieldsAtAnyVersion;
    static constexpr const char* kName = R.words.name;
    static constexpr const char* kHelpKey = R.words.helpKey;
};

// The fast call of each family, made from the shape's Answer: Answer(run) for numbers and
// conditions, Answer(run, out) for strings. A number or condition shape whose node may need
// nothing but the run says so with AloneAnswer (ExpressionNode::AloneEntry).
template <class Derived, class Base>
class Answering : public ScriptKind<Derived, Base> {
  public:
    IntOutcome Eval(ScriptRun& run) const override {
        return static_cast<const Derived&>(*this).Answer(run);
    }
    AloneCall AloneEntry() const override {
        return static_cast<const Derived&>(*this).AloneAnswer();
    }
    bool SetAloneForm(int32_t form) override {
        return static_cast<Derived&>(*this).TakeAloneForm(form);
    }
};

template <class Derived>
class Answering<Derived, StringValue> : public ScriptKind<Derived, StringValue> {
  public:
    bool Append(ScriptRun& run, std::string& out) const override {
        return static_cast<const Derived&>(*this).Answer(run, out);
    }
};

// What Answer gives: an IntOutcome, or, with the string's `out`, true or false.
template <class... Out>
using AnswerOf = std::conditional_t<sizeof...(Out) == 0, IntOutcome, bool>;

// The base of every shape: its family's fast call, its row's statics.
template <class Derived, class Base, const auto& R>
class ReadingKind : public Answering<Derived, Base>, public KindWords<R> {
  public:
    using KindWords<R>::kReadsFieldsAtAnyVersion;

    // Every shape begins with its row's keyword.
    static constexpr LeadBytes Leads() { return LeadBytes::Word(R.words.keyword); }

    // Most shapes keep members that their answer reads.
    AloneCall AloneAnswer() const { return {}; }
    bool TakeAloneForm(int32_t) { return false; }

  protected:
    ParseCursor Cursor(std::string_view text, ScriptKindFlags flags) const {
        return ParseCursor(text, flags, R.words.name, R.words.helpKey);
    }
};

// Whose script a bare form reads: the running object or the running monster.
struct ObjectOwner {
    using Operand = Identifier;
    static constexpr ScriptKindFlags kFlag = ObjectScriptFlag;
    static constexpr const char* kNotOwner = "Not an object script";
    static int32_t Owner(const ScriptContext& context) { return context.objectIndex; }
    static bool Exists(int32_t index) { return ConstLiveObject(index) != nullptr; }
};

struct MonsterOwner {
    using Operand = MonsterIdentifier;
    static constexpr ScriptKindFlags kFlag = MonsterScriptFlag;
    static constexpr const char* kNotOwner = "Not a monster script";
    static int32_t Owner(const ScriptContext& context) { return context.monsterIndex; }
    static bool Exists(int32_t index) { return ConstLiveMonster(index) != nullptr; }
};

// The live index a reading is about: the running owner when bare, or the operand's answer; an
// index that names none fails with "<who>: Not an ... script".
template <class Owner>
IntOutcome CheckSubject(ScriptRun& run, IntOutcome found, std::string_view who) {
    if (!found) return found;
    if (!Owner::Exists(found.value)) return run.Fail(who, ": ", Owner::kNotOwner);
    return found;
}
template <class Owner>
IntOutcome FindSubject(ScriptRun& run, bool bare, const typename Owner::Operand& operand,
                       std::string_view who) {
    return CheckSubject<Owner>(
        run, bare ? IntOutcome(Owner::Owner(run.context)) : operand.Eval(run), who);
}

// ---- keyword ----

using NumberRead = IntOutcome (*)(ScriptRun& run);
using TextRead = bool (*)(ScriptRun& run, std::string& out);

template <class Base, const auto& R>
class PlainReading final : public ReadingKind<PlainReading<Base, R>, Base, R> {
  public:
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c = this->Cursor(text, flags);
        c.Keyword(R.words.keyword) && c.Require((flags & R.needs) == R.needs, R.refused);
        return c.Finish(*this);
    }
    std::string ToText() const override { return R.words.printed; }
    template <class... Out>
    AnswerOf<Out...> Answer(ScriptRun& run, Out&... out) const {
        return R.read(run, out...);
    }
    // (Numbers and conditions: a plain reading has no members.)
    AloneCall AloneAnswer() const { return {AloneRead}; }
    bool TakeAloneForm(int32_t form) { return form == 0; }

  private:
    static IntOutcome AloneRead(ScriptRun& run, int32_t) { return R.read(run); }
};

// ---- keyword ["(" owner ")"] ----

using IndexRead = IntOutcome (*)(ScriptRun& run, int32_t index);  // a live index of the owner's

template <class Owner, const auto& R>
class OwnedReading final : public ReadingKind<OwnedReading<Owner, R>, Value, R> {
  public:
    uint8_t bare = 1;
    typename Owner::Operand operand;

    template <class F>
    void Fields(F& f) {
        f.U8(bare).Member(operand);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c = this->Cursor(text, flags);
        if (c.Keyword(R.words.keyword)) {
            bare = c.Accept("(") ? 0 : 1;
            if (!bare) {
                c.Member(operand) && c.Expect(")");
            } else {
                c.Require(flags & Owner::kFlag, Owner::kNotOwner);
            }
        }
        return c.Finish(*this);
    }
    std::string ToText() const override {
        if (bare) return R.words.printed;
        return std::string(R.words.printed) + "(" + operand.ToText() + ")";
    }
    IntOutcome Answer(ScriptRun& run) const {
        return ReadOf(run, FindSubject<Owner>(run, bare, operand, R.words.printed));
    }
    // Bare, or naming its subject by an operand that is its kind alone (This, Hit): the form
    // is kBare or the operand's kind. (A record may hold any other bare flag: kept whole.)
    static constexpr int32_t kBare = -1;
    AloneCall AloneAnswer() const {
        if (bare == 1 && operand.IsDefault()) return {AloneRead, kBare};
        if (bare == 0 && operand.KindAlone()) return {AloneRead, operand.kind};
        return {};
    }
    bool TakeAloneForm(int32_t form) {
        bare = form == kBare ? 1 : 0;
        if (!bare) operand.kind = form;
        return true;
    }

  private:
    static IntOutcome ReadOf(ScriptRun& run, IntOutcome who) {
        if (!who) return who;
        return R.read(run, who.value);
    }
    static IntOutcome AloneRead(ScriptRun& run, int32_t form) {
        typename Owner::Operand named;
        if (form != kBare) named.kind = form;
        return ReadOf(run, FindSubject<Owner>(run, form == kBare, named, R.words.printed));
    }
};

// ---- "kw(" index ")" and "kw(" index ["," owner] ")" ----

// The owner (-1 for the globals) and the 0-based slot.
using VariableNumberRead = IntOutcome (*)(ScriptRun& run, int32_t owner, int32_t slot);
using VariableTextRead = bool (*)(ScriptRun& run, std::string& out, int32_t owner, int32_t slot);

// The variables of one set: the messages' prefix ("GV") and how many there are.
struct VariableSet {
    const char* shortName;
    int32_t count;
};

template <class Read>
struct VariableRow {
    ReadingWords words;
    VariableSet set;
    Read read;
};

// The variable number, checked against the set's range: its value, or a failure.
[[gnu::noinline]] ScriptFailure VariableNumberOutOfRange(ScriptRun& run, int32_t n,
                                                         const VariableSet& set);
inline IntOutcome CheckVariableNumber(ScriptRun& run, IntOutcome n, const VariableSet& set) {
    if (!n) return n;
    if (n.value < 1 || n.value > set.count) [[unlikely]]
        return VariableNumberOutOfRange(run, n.value, set);
    return n;
}

// What the two variable shapes share: reading variable n of an owner, once both are known.
template <class Derived, class Base, const auto& R>
class VariableReadingKind : public ReadingKind<Derived, Base, R> {
  public:
    // The variable numbered `n` (as evaluated) of `who` (-1: the level's own).
    template <class... Out>
    static AnswerOf<Out...> ReadAt(ScriptRun& run, int32_t who, IntOutcome n, Out&... out) {
        n = CheckVariableNumber(run, n, R.set);
        if (!n) return ScriptFailure();
        return R.read(run, out..., who, n.value - 1);
    }
};

template <class Base, const auto& R>
class GlobalVariableReading final
    : public VariableReadingKind<GlobalVariableReading<Base, R>, Base, R> {
  public:
    Function index;

    template <class F>
    void Fields(F& f) {
        f.Member(index);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c = this->Cursor(text, flags);
        c.Keyword(R.words.keyword) && c.Member(index) && c.Expect(")");
        return c.Finish(*this);
    }
    std::string ToText() const override {
        return std::string(R.words.printed) + index.ToText() + ")";
    }
    template <class... Out>
    AnswerOf<Out...> Answer(ScriptRun& run, Out&... out) const {
        return this->ReadAt(run, -1, index.Eval(run), out...);
    }
};

template <class Base, class Owner, const auto& R>
class OwnedVariableReading final
    : public VariableReadingKind<OwnedVariableReading<Base, Owner, R>, Base, R> {
  public:
    uint8_t own = 1;
    Function index;
    typename Owner::Operand owner;

    // The owner is stored before the number, unlike the text.
    template <class F>
    void Fields(F& f) {
        f.U8(own).Member(owner).Member(index);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c = this->Cursor(text, flags);
        if (c.Keyword(R.words.keyword) && c.Member(index)) {
            own = c.Accept(",") ? 0 : 1;
            if (!own) {
                c.Member(owner) && c.Expect(")");
            } else {
                c.Expect(")") && c.Require(flags & Owner::kFlag, Owner::kNotOwner);
            }
        }
        return c.Finish(*this);
    }
    std::string ToText() const override {
        std::string text = std::string(R.words.printed) + index.ToText();
        if (!own) {
            text += ',';
            text += owner.ToText();
        }
        return text + ")";
    }
    // The owner is settled before the number is evaluated.
    template <class... Out>
    AnswerOf<Out...> Answer(ScriptRun& run, Out&... out) const {
        const IntOutcome who = FindSubject<Owner>(run, own, owner, R.set.shortName);
        if (!who) return ScriptFailure();
        return this->ReadAt(run, who.value, index.Eval(run), out...);
    }
    // The bare form's subject: the owner of the running script.
    static IntOutcome OwnSubject(ScriptRun& run) {
        return CheckSubject<Owner>(run, Owner::Owner(run.context), R.set.shortName);
    }
};

// ---- "kw(" operand ")" ----

// What the reading function gets of its operand: the live index an object or monster operand
// names, a number's value, a string's bytes.
template <class Operand>
struct OperandValue {
    using Type = int32_t;
};
template <>
struct OperandValue<StringFunction> {
    using Type = std::string_view;
};

template <class Base, class Operand, const auto& R>
class OperandReading final : public ReadingKind<OperandReading<Base, Operand, R>, Base, R> {
  public:
    Operand operand;

    template <class F>
    void Fields(F& f) {
        f.Member(operand);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c = this->Cursor(text, flags);
        c.Keyword(R.words.keyword) && c.Member(operand) && c.Expect(")");
        return c.Finish(*this);
    }
    std::string ToText() const override {
        return std::string(R.words.printed) + operand.ToText() + ")";
    }
    template <class... Out>
    AnswerOf<Out...> Answer(ScriptRun& run, Out&... out) const {
        if constexpr (std::is_same_v<Operand, StringFunction>) {
            ScratchText scratch;
            std::string_view value;
            if (!operand.View(run, scratch, value)) return ScriptFailure();
            return R.read(run, out..., value);
        } else {
            const IntOutcome value = operand.Eval(run);
            if (!value) return ScriptFailure();
            return R.read(run, out..., value.value);
        }
    }
};

// ---- "kw(" x "," y ")" ----

template <class Base, const auto& R>
class CellReading final : public ReadingKind<CellReading<Base, R>, Base, R> {
  public:
    Function x;
    Function y;

    template <class F>
    void Fields(F& f) {
        f.Member(x).Member(y);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c = this->Cursor(text, flags);
        c.Keyword(R.words.keyword) && c.Member(x) && c.Expect(",") && c.Member(y) && c.Expect(")");
        return c.Finish(*this);
    }
    std::string ToText() const override {
        return std::string(R.words.printed) + x.ToText() + "," + y.ToText() + ")";
    }
    // Gives the 1-based values as evaluated, x first.
    template <class... Out>
    AnswerOf<Out...> Answer(ScriptRun& run, Out&... out) const {
        const IntOutcome column = x.Eval(run);
        if (!column) return ScriptFailure();
        const IntOutcome row = y.Eval(run);
        if (!row) return ScriptFailure();
        return R.read(run, out..., column.value, row.value);
    }
};

// ---- "kw(" [subject "In"] area ")" ----

// The subject of an area reading that has none.
struct NoSubject {};

// The reading evaluates its members itself: not every kind takes them in text order.
template <class Subject>
using AreaRead = IntOutcome (*)(ScriptRun& run, const Subject& subject, const ScriptArea& area);

template <class Subject, const auto& R>
class AreaReading final : public ReadingKind<AreaReading<Subject, R>, BoolValue, R> {
  public:
    static constexpr bool kHasSubject = !std::is_same_v<Subject, NoSubject>;

    [[no_unique_address]] Subject subject{};
    ScriptArea area;

    template <class F>
    void Fields(F& f) {
        if constexpr (kHasSubject) f.Member(subject);
        f.Member(area);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c = this->Cursor(text, flags);
        bool ok = c.Keyword(R.words.keyword);
        if constexpr (kHasSubject) ok = ok && c.Member(subject) && c.Expect("in", "Missing 'in'");
        ok&& c.Member(area) && c.Expect(")");
        return c.Finish(*this);
    }
    std::string ToText() const override {
        std::string text = R.words.printed;
        if constexpr (kHasSubject) text += subject.ToText() + " In ";
        return text + area.ToText() + ")";
    }
    IntOutcome Answer(ScriptRun& run) const { return R.read(run, subject, area); }
};
