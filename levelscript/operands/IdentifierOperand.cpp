/*
 * Implements what the object and monster operands share: reading an operand from script text,
 * printing it back, storing it as a record and evaluating it to an index in a live list. The
 * stored `kind` is a position in the subclass's `rules_->forms` table, and every path (`ToText`,
 * `Eval`, `Fields`) turns it into an `IdentifierForm` before acting. Parsing sets `kind` and
 * writes the details a form needs. Evaluation then calls the subclass's look-ups. Details are made
 * only when written, and after a load they are dropped again when they hold only defaults.
 */
#include "levelscript/operands/IdentifierOperand.h"

#include <algorithm>

#include "base/records/RecordFields.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptText.h"
#include "world/LevelMap.h"

namespace {
constexpr const char* kHitNotAllowed = "'Hit' not allowed in this script type";
constexpr int kUnusedWords = 6;  // the 24 bytes the newest version but one keeps after the kind

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameByte(char c) {
    return IsNameStart(c) || IsDigitByte(c);
}

// Script coordinates count from 1; wraps rather than overflowing.
int32_t CellOf(int32_t oneBased) {
    // Subtracting in unsigned arithmetic keeps the result defined for every input: 1 gives cell 0,
    // 0 gives -1, and INT32_MIN gives INT32_MAX instead of overflowing.
    return int32_t(uint32_t(oneBased) - 1u);
}
}  // namespace

IntOutcome IdentifierOperand::FindOwner(ScriptRun& run) const {
    // Only -1 counts as no owner here; any other value from `OwnerIndex` is returned as the index.
    const int32_t index = OwnerIndex(run.context);
    if (index == -1) return run.Fail("This: ", rules_->notOwnerScript);
    return index;
}

IntOutcome IdentifierOperand::FindByName(ScriptRun& run, std::string_view wanted) const {
    const int32_t index = IndexByName(wanted);
    // Any negative index fails, with `thing` naming the list, e.g. `Monster "Bob" not found`.
    if (index < 0) return run.Fail(rules_->thing, " \"", wanted, "\" not found");
    return index;
}

bool IdentifierOperand::Form(IdentifierForm& form) const {
    // The kind may come from a file, so it is bounds-checked before it indexes the table; `ToText`
    // and `Eval` turn false into the error text or a failure.
    if (kind < 0 || size_t(kind) >= rules_->forms.size()) return false;
    form = rules_->forms[size_t(kind)];
    return true;
}

int32_t IdentifierOperand::CodeOf(IdentifierForm form) const {
    const auto& forms = rules_->forms;
    // A form missing from the table gives `forms.size()`: the monster table has five forms and no
    // Inv, so `CodeOf(Inv)` is 5 there, which `ParseKeyword` tests.
    return int32_t(std::find(forms.begin(), forms.end(), form) - forms.begin());
}

// The details are deep-copied so the two operands never share them; `rules_` points at the
// subclass's static table and is shared as is.
IdentifierOperand::IdentifierOperand(const IdentifierOperand& other)
    : ScriptNode(other),
      kind(other.kind),
      rules_(other.rules_),
      details_(other.details_ ? std::make_unique<IdentifierDetails>(*other.details_) : nullptr) {}

IdentifierOperand& IdentifierOperand::operator=(const IdentifierOperand& other) {
    if (this != &other) {
        ScriptNode::operator=(other);
        kind = other.kind;
        rules_ = other.rules_;
        details_ = other.details_ ? std::make_unique<IdentifierDetails>(*other.details_) : nullptr;
    }
    return *this;
}

namespace {
// What an operand without details reads (never written: saving only reads it).
IdentifierDetails& NoDetails() {
    // A single static instance that every operand without details reads through `Details`.
    static IdentifierDetails none;
    return none;
}
}  // namespace

const IdentifierDetails& IdentifierOperand::Details() const {
    // Accessors such as `Name()` read empty values through this without allocating.
    return details_ ? *details_ : NoDetails();
}

IdentifierDetails& IdentifierOperand::EditDetails() {
    // Once this has run, `IsDefault` and `KindAlone` are false until `DropDefaultDetails` resets
    // them.
    if (!details_) details_ = std::make_unique<IdentifierDetails>();
    return *details_;
}

void IdentifierOperand::DropDefaultDetails() {
    // All four parts must be empty. Loading always writes through `EditDetails`, so this is what
    // makes a loaded This or Hit detail-less again.
    if (details_ && details_->name.empty() && details_->location.x.Empty() &&
        details_->location.y.Empty() && details_->nameExpression.Empty())
        details_.reset();
}

template <class F>
void IdentifierOperand::Fields(F& f) {
    // Saving only reads the fields, so when the operand has no details the shared empty instance
    // is never written through this cast.
    IdentifierDetails& d = F::kLoading ? EditDetails() : const_cast<IdentifierDetails&>(Details());
    // The order is the record layout: name, x and y of the location, then the kind.
    f.Str(d.name).Member(d.location).I32(kind);
    if constexpr (F::kLoading) {
        // For Identifier (version 2), a version-1 record holds 6 unused words, which are read and
        // discarded, and a version-0 record ends after the kind. The return keeps the
        // name-expression record from being read.
        if (f.Version() < rules_->version) {
            int32_t unused = 0;
            if (f.Version() == rules_->version - 1)
                for (int i = 0; i < kUnusedWords; ++i) f.I32(unused);
            // The name expression is reset to an empty literal only when the reads so far
            // succeeded.
            if (f.Ok()) d.nameExpression = StringFunction::Literal(std::string());
            return;
        }
    }
    f.Member(d.nameExpression);
    if constexpr (F::kLoading) DropDefaultDetails();
}

bool IdentifierOperand::Load(std::istream& in) {
    // The tag and version come from the rules, so Identifier writes "ID__" v2 and
    // MonsterIdentifier writes "ID_M" v1.
    return LoadRecordAs(*this, in, rules_->tag, rules_->version);
}

bool IdentifierOperand::Save(std::ostream& out) const {
    return SaveRecordAs(*this, out, rules_->tag, rules_->version);
}

ScriptResult IdentifierOperand::Parse(std::string_view text, ScriptKindFlags flags) {
    ScriptResult result;
    // The keyword forms are tried first. Only text that none of them begins is read as a bare
    // name.
    if (ParseKeyword(text, flags, result)) return result;
    return ParseBareName(text);
}

// The forms that begin with a keyword, in the order they are tried; false when none begins
// the text.
bool IdentifierOperand::ParseKeyword(std::string_view text, ScriptKindFlags flags,
                                     ScriptResult& result) {
    ParseCursor c(text, flags, rules_->className, rules_->helpKey);
    if (c.LooksAt("this")) {
        c.Keyword("this");
        // When the script kind lacks `thisFlag`, `Require` fails the parse with `notOwnerScript`
        // and the kind is left unset.
        if (c.Require(flags & rules_->thisFlag, rules_->notOwnerScript))
            kind = CodeOf(IdentifierForm::This);
    } else if (c.LooksAt("hit")) {
        c.Keyword("hit");
        if (c.Require(flags & rules_->hitFlag, kHitNotAllowed)) kind = CodeOf(IdentifierForm::Hit);
    } else if (c.LooksAt("name(")) {
        // Here the kind is set before the arguments are read. The `&&` chain stops at the first
        // failing step and leaves that failure in the cursor for `Finish`.
        kind = CodeOf(IdentifierForm::Name);
        c.Keyword("name(") && c.Member(EditDetails().nameExpression) && c.Expect(")");
    } else if (c.LooksAt("from(")) {
        kind = CodeOf(IdentifierForm::From);
        c.Keyword("from(") && c.Member(EditDetails().location) && c.Expect(")");
    } else if (CodeOf(IdentifierForm::Inv) < int32_t(rules_->forms.size()) && c.LooksAt("inv(")) {
        kind = CodeOf(IdentifierForm::Inv);
        // Inv keeps its pocket expression in `location.x`; `y` stays empty.
        c.Keyword("inv(") && c.Member(EditDetails().location.x) && c.Expect(")");
    } else {
        return false;
    }
    result = c.Finish(*this);
    return true;
}

// A name written as it stands; the owner goes on right after it.
ScriptResult IdentifierOperand::ParseBareName(std::string_view text) {
    // The bare-name code is set even when the text turns out to name nothing.
    kind = CodeOf(IdentifierForm::BareName);
    const std::string_view t = TrimLeftView(text);
    // A miss consumes nothing and reports "Not <className>" with the help key as its text.
    if (t.empty() || !IsNameStart(t.front())) {
        ScriptResult miss(0, "Not " + std::string(rules_->className));
        miss.text = rules_->helpKey;
        return miss;
    }
    // The name ends at the first byte that is not a letter, digit or underscore. For "
    // Crate_12,x" the length is 8, so 2 + 8 = 10 bytes are consumed, counting the trimmed spaces.
    const size_t length = size_t(std::find_if_not(t.begin(), t.end(), IsNameByte) - t.begin());
    EditDetails().name = std::string(t.substr(0, length));
    return ScriptResult(int32_t(text.size() - t.size() + length));
}

std::string IdentifierOperand::ToText() const {
    IdentifierForm form = IdentifierForm::BareName;
    // A kind outside the table prints as `kUnknownIdentifierText`.
    if (!Form(form)) return kUnknownIdentifierText;
    switch (form) {
        case IdentifierForm::BareName:
            return Name();
        case IdentifierForm::This:
            return "This";
        case IdentifierForm::From:
            return "From(" + Location().ToText() + ")";
        case IdentifierForm::Inv:
            return "Inv(" + Location().x.ToText() + ")";
        case IdentifierForm::Name:
            return "Name(" + NameExpression().ToText() + ")";
        case IdentifierForm::Hit:
            return "Hit";
    }
    return kUnknownIdentifierText;
}

IntOutcome IdentifierOperand::Eval(ScriptRun& run) const {
    IdentifierForm form = IdentifierForm::BareName;
    // The failure message includes the stored kind number.
    if (!Form(form)) return run.Fail(rules_->className, ": unknown kind ", kind);
    switch (form) {
        case IdentifierForm::BareName:
            return FindByName(run, Name());
        case IdentifierForm::This:
            return FindOwner(run);
        case IdentifierForm::From:
            return EvaluateFrom(run);
        case IdentifierForm::Inv: {
            // A failing pocket expression is passed on unchanged.
            const IntOutcome pocket = Location().x.Eval(run);
            if (!pocket) return pocket;
            return FindInPocket(run, pocket.value);
        }
        case IdentifierForm::Name: {
            ScratchText s;
            std::string_view wanted;
            // The string expression is evaluated and then looked up by name, just as a bare name
            // is.
            if (!NameExpression().View(run, s, wanted)) return ScriptFailure();
            return FindByName(run, wanted);
        }
        case IdentifierForm::Hit:
            return FindHit(run);
    }
    return run.Fail(kUnknownIdentifierText);
}

ScriptResult IdentifierOperand::Evaluate(const ScriptContext& context) const {
    ScriptRun run(context);
    // `ResultOf` wraps the outcome; a successful index goes in `number`.
    return run.ResultOf(Eval(run));
}

IntOutcome IdentifierOperand::EvaluateFrom(ScriptRun& run) const {
    const ScriptLocation& location = Location();
    // `x` is evaluated before `y`, and the first failure returns at once.
    const IntOutcome x = location.x.Eval(run);
    if (!x) return x;
    const IntOutcome y = location.y.Eval(run);
    if (!y) return y;
    // Script coordinates are 1-based: From(1,1) looks at cell (0,0).
    const Point cell(CellOf(x.value), CellOf(y.value));
    if (!LiveMap.Contains(cell))
        return run.Fail("From: Tile must be on map (was ", x.value, ",", y.value, ")");
    const int32_t index = IndexAtCell(cell);
    if (index < 0)
        return run.Fail("From: No ", ToLower(rules_->thing), " found at ", x.value, ",", y.value);
    return index;
}

// `Eval` comes here only for a kind whose form is Inv. The monster table has no Inv, so only
// Identifier's override is ever reached.
IntOutcome IdentifierOperand::FindInPocket(ScriptRun& run, int32_t) const {
    return run.Fail(kUnknownIdentifierText);
}
