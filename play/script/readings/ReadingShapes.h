#pragma once

// The few shapes that most readings of the running game share, each written once. A kind is
// a row of words (record tag, the name its miss reports, keyword, printed spelling, help key)
// and the function that reads the value, given to the shape:
//
//   inline constexpr PlainRow kTimeLeftRow{{MakeTag("TiLe"), "TimeLeft/PlayerHealth",
//                                           "timeleft", "TimeLeft", "valtimeleft"},
//                                          ReadTimeLeft};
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

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "play/script/operands/Identifier.h"
#include "play/script/operands/MonsterIdentifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/core/ScriptLocation.h"
#include "script/numeric/Function.h"
#include "script/string/CallKind.h"

// The words of one kind.
struct ReadingWords {
    uint32_t tag;
    const char* name;     // a miss is "Not <name>"
    const char* keyword;  // lower case; a prefix of the text
    const char* printed;  // the canonical spelling
    const char* helpKey;
    bool readsFieldsAtAnyVersion = false;  // a negative version still has its members
};

// The statics that the kind machinery asks of a kind, taken from its row.
template <const auto& R>
struct KindWords {
    static constexpr uint32_t kTag = R.words.tag;
    static constexpr const char* kName = R.words.name;
    static constexpr const char* kKeyword = R.words.keyword;
    static constexpr const char* kPrinted = R.words.printed;
    static constexpr const char* kHelpKey = R.words.helpKey;
    static constexpr bool kReadsFieldsAtAnyVersion = R.words.readsFieldsAtAnyVersion;
};

// Whose script a bare form reads: the running object or the running monster.
struct ObjectOwner {
    using Operand = Identifier;
    static constexpr ScriptKindFlags kFlag = ObjectScriptFlag;
    static constexpr const char* kNotOwner = "Not an object script";
    static int32_t Owner(const ScriptContext& context);
    static bool Exists(int32_t index);
};

struct MonsterOwner {
    using Operand = MonsterIdentifier;
    static constexpr ScriptKindFlags kFlag = MonsterScriptFlag;
    static constexpr const char* kNotOwner = "Not a monster script";
    static int32_t Owner(const ScriptContext& context);
    static bool Exists(int32_t index);
};

// The live index a reading is about: the running owner when bare (else "<who>: Not an ...
// script"), or the operand's own answer.
template <class Owner>
ScriptResult FindSubject(bool bare, const typename Owner::Operand& operand,
                         const ScriptContext& context, std::string_view who) {
    ScriptResult found = bare ? ScriptResult(Owner::Owner(context)) : operand.Evaluate(context);
    if (!found.status && !Owner::Exists(found.number))
        return ScriptResult(std::string(who) + ": " + Owner::kNotOwner);
    return found;
}

// ---- keyword ----

struct PlainRow {
    ReadingWords words;
    ScriptResult (*read)(const ScriptContext& context);
    ScriptKindFlags needs = 0;  // flags the script must have, tested after the keyword
    const char* refused = "";   // the parse failure without them
};

template <class Base, const PlainRow& R>
class PlainReading final : public ScriptKind<PlainReading<Base, R>, Base>, public KindWords<R> {
  public:
    using KindWords<R>::kReadsFieldsAtAnyVersion;

    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, R.words.name, R.words.helpKey);
        c.Keyword(R.words.keyword) && c.Require((flags & R.needs) == R.needs, R.refused);
        return c.Finish(*this);
    }
    std::string ToText() const override { return R.words.printed; }
    ScriptResult Evaluate(const ScriptContext& context) const override { return R.read(context); }
};

// ---- keyword ["(" owner ")"] ----

struct OwnedRow {
    ReadingWords words;
    ScriptResult (*read)(int32_t index);  // index: a live one of the owner's list
};

template <class Owner, const OwnedRow& R>
class OwnedReading final : public ScriptKind<OwnedReading<Owner, R>, Value>, public KindWords<R> {
  public:
    using KindWords<R>::kReadsFieldsAtAnyVersion;

    uint8_t bare = 1;
    typename Owner::Operand operand;

    template <class F>
    void Fields(F& f) {
        f.U8(bare).Member(operand);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, R.words.name, R.words.helpKey);
        if (c.Keyword(R.words.keyword)) {
            if (c.Accept("(")) {
                bare = 0;
                c.Member(operand) && c.Expect(")");
            } else {
                bare = 1;
                c.Require(flags & Owner::kFlag, Owner::kNotOwner);
            }
        }
        return c.Finish(*this);
    }
    std::string ToText() const override {
        if (bare) return R.words.printed;
        return std::string(R.words.printed) + "(" + operand.ToText() + ")";
    }
    ScriptResult Evaluate(const ScriptContext& context) const override {
        const ScriptResult who = FindSubject<Owner>(bare, operand, context, R.words.printed);
        if (who.status) return who;
        return R.read(who.number);
    }
};

// ---- "kw(" index ")" and "kw(" index ["," owner] ")" ----

struct VariableRow {
    ReadingWords words;
    const char* shortName;                              // "GV": the messages' prefix
    int32_t count;                                      // variables 1 to count
    ScriptResult (*read)(int32_t owner, int32_t slot);  // slot 0-based; owner -1 for globals
};

// The variable number, checked against the row's range: its value in `number`, or a failure.
ScriptResult EvaluateVariableNumber(const Function& index, const ScriptContext& context,
                                    const char* shortName, int32_t count);

template <class Base, const VariableRow& R>
class GlobalVariableReading final : public ScriptKind<GlobalVariableReading<Base, R>, Base>,
                                    public KindWords<R> {
  public:
    using KindWords<R>::kReadsFieldsAtAnyVersion;

    Function index;

    template <class F>
    void Fields(F& f) {
        f.Member(index);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, R.words.name, R.words.helpKey);
        c.Keyword(R.words.keyword) && c.Member(index) && c.Expect(")");
        return c.Finish(*this);
    }
    std::string ToText() const override { return R.words.printed + index.ToText() + ")"; }
    ScriptResult Evaluate(const ScriptContext& context) const override {
        const ScriptResult n = EvaluateVariableNumber(index, context, R.shortName, R.count);
        if (n.status) return n;
        return R.read(-1, n.number - 1);
    }
};

template <class Base, class Owner, const VariableRow& R>
class OwnedVariableReading final : public ScriptKind<OwnedVariableReading<Base, Owner, R>, Base>,
                                   public KindWords<R> {
  public:
    using KindWords<R>::kReadsFieldsAtAnyVersion;

    uint8_t own = 1;
    Function index;
    typename Owner::Operand owner;

    // The owner is stored before the number, unlike the text.
    template <class F>
    void Fields(F& f) {
        f.U8(own).Member(owner).Member(index);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, R.words.name, R.words.helpKey);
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
        std::string text = R.words.printed + index.ToText();
        if (!own) text += "," + owner.ToText();
        return text + ")";
    }
    ScriptResult Evaluate(const ScriptContext& context) const override {
        const ScriptResult who = FindSubject<Owner>(own, owner, context, R.shortName);
        if (who.status) return who;
        const ScriptResult n = EvaluateVariableNumber(index, context, R.shortName, R.count);
        if (n.status) return n;
        return R.read(who.number, n.number - 1);
    }
};

// ---- "kw(" operand ")" ----

struct OperandRow {
    ReadingWords words;
    ScriptResult (*read)(const ScriptResult& operand);  // the operand's success
};

template <class Base, class Operand, const OperandRow& R>
class OperandReading final : public OneOperandCall<OperandReading<Base, Operand, R>, Base, Operand>,
                             public KindWords<R> {
  public:
    using KindWords<R>::kReadsFieldsAtAnyVersion;
    static ScriptResult Apply(const ScriptResult& operand) { return R.read(operand); }
};

// ---- "kw(" x "," y ")" ----

struct CellRow {
    ReadingWords words;
    ScriptResult (*read)(int32_t x, int32_t y);  // the 1-based values as evaluated
};

template <class Base, const CellRow& R>
class CellReading final : public CallKind<CellReading<Base, R>, Base>, public KindWords<R> {
  public:
    using KindWords<R>::kReadsFieldsAtAnyVersion;

    Function x;
    Function y;

    auto Operands() { return std::tie(x, y); }
    template <class F>
    void Fields(F& f) {
        f.Member(x).Member(y);
    }
    ScriptResult Evaluate(const ScriptContext& context) const override {
        const ScriptResult column = x.Evaluate(context);
        if (column.status) return column;
        const ScriptResult row = y.Evaluate(context);
        if (row.status) return row;
        return R.read(column.number, row.number);
    }
};

// ---- "kw(" [subject "In"] area ")" ----

// The subject of an area reading that has none.
struct NoSubject {};

template <class Subject>
struct AreaRow {
    ReadingWords words;
    ScriptResult (*read)(const Subject& subject, const ScriptArea& area,
                         const ScriptContext& context);
};

template <class Subject, const AreaRow<Subject>& R>
class AreaReading final : public ScriptKind<AreaReading<Subject, R>, BoolValue>,
                          public KindWords<R> {
  public:
    using KindWords<R>::kReadsFieldsAtAnyVersion;
    static constexpr bool kHasSubject = !std::is_same_v<Subject, NoSubject>;

    [[no_unique_address]] Subject subject{};
    ScriptArea area;

    template <class F>
    void Fields(F& f) {
        if constexpr (kHasSubject) f.Member(subject);
        f.Member(area);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, R.words.name, R.words.helpKey);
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
    ScriptResult Evaluate(const ScriptContext& context) const override {
        return R.read(subject, area, context);
    }
};
