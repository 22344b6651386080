// LineWords: running the words.

#include "levelscript/compiled/LineWords.h"

#include "levelscript/compiled/LineWordsParts.h"
#include "script/core/ScriptTimeBudget.h"

using namespace line_words;

// Gives the subject number for the four own-variable read variants; any other variant yields -1.
inline IntOutcome LineWords::Subject(int32_t variant, ScriptRun& run) {
    if (variant == OwnObjectNumber) return SubjectOf<ObjectVariable>(run);
    if (variant == OwnMonsterNumber) return SubjectOf<MonsterVariable>(run);
    if (variant == OwnObjectText) return SubjectOf<ObjectVariableStr>(run);
    if (variant == OwnMonsterText) return SubjectOf<MonsterVariableStr>(run);
    return -1;
}

inline IntOutcome LineWords::ReadAt(int32_t variant, ScriptRun& run, int32_t who, int32_t n) {
    if (variant == OwnObjectNumber) return ObjectVariable::ReadAt(run, who, n);
    if (variant == OwnMonsterNumber) return MonsterVariable::ReadAt(run, who, n);
    return GlobalVariable::ReadAt(run, who, n);
}

// Gives the implicit owner for the four own-variable store variants; any other variant yields -1.
inline IntOutcome LineWords::Owner(int32_t variant, ScriptRun& run) {
    if (variant == ToOwnObject) return SetObjectVariable::ImplicitOwner(run);
    if (variant == ToOwnMonster) return SetMonsterVariable::ImplicitOwner(run);
    if (variant == TextToOwnObject) return SetObjectVariableStr::ImplicitOwner(run);
    if (variant == TextToOwnMonster) return SetMonsterVariableStr::ImplicitOwner(run);
    return -1;
}

inline IntOutcome LineWords::CheckNumber(int32_t variant, ScriptRun& run, int32_t n) {
    if (variant == ToOwnObject) return SetObjectVariable::CheckNumber(run, n);
    if (variant == ToOwnMonster) return SetMonsterVariable::CheckNumber(run, n);
    if (variant == ToGlobal) return SetGlobalVariable::CheckNumber(run, n);
    if (variant == TextToOwnObject) return SetObjectVariableStr::CheckNumber(run, n);
    if (variant == TextToOwnMonster) return SetMonsterVariableStr::CheckNumber(run, n);
    // Every variant not matched above is treated as a global text variable.
    return SetGlobalVariableStr::CheckNumber(run, n);
}

inline void LineWords::Store(int32_t variant, int32_t owner, int32_t n, int32_t v) {
    if (variant == ToOwnObject) return SetObjectVariable::Store(owner, n, v);
    if (variant == ToOwnMonster) return SetMonsterVariable::Store(owner, n, v);
    // Used only by the numeric Store element, so text variants never reach it; the last branch
    // covers globals.
    return SetGlobalVariable::Store(owner, n, v);
}

// Each element goes on straight to the next one's code (a table of labels, the compiler's
// own extension): the processor learns each element's successors, where one shared switch
// would leave it guessing.
#if defined(__GNUC__) && !defined(__clang__)
// (GCC would otherwise merge the jumps into one again.)
[[gnu::optimize("no-gcse", "no-crossjumping")]]
#endif
CompiledLines::Stop
LineWords::Run(size_t& index, ScriptRun& run, const int32_t* steps) const {
    // The order must match the numbering of Op, since KV_NEXT indexes this table by op. Every text
    // element shares the TextOp entry, which hands it to RunText.
    static const void* const kCode[] = {
        &&Constant, &&Add,     &&Sub,       &&Mul,    &&Div,     &&Mod,       &&AddK,   &&SubK,
        &&MulK,     &&DivK,    &&ModK,      &&AddKK,  &&SubKK,   &&MulKK,     &&DivKK,  &&ModKK,
        &&Unary,    &&Subject, &&Read,      &&ReadK,  &&Side,    &&Owner,     &&Number, &&NumberK,
        &&OwnerK,   &&Store,   &&Truth,     &&Equal,  &&Greater, &&Less,      &&EqualK, &&GreaterK,
        &&LessK,    &&EqualKK, &&GreaterKK, &&LessKK, &&Not,     &&AndJump,   &&OrJump, &&Xor,
        &&BoolSide, &&Test,    &&TextOp,    &&TextOp, &&TextOp,  &&TextOp,    &&TextOp, &&TextOp,
        &&TextOp,   &&TextOp,  &&TextOp,    &&TextOp, &&TextOp,  &&TextStore, &&Call};
    // Checks that the table has one entry per op. It also checks that Member lays out each
    // operator's forms as assumed, for example Add with one carried operand is AddK.
    static_assert(std::size(kCode) == size_t(Op::Call) + 1);
    static_assert(Member(kArithmetic, 1, BinaryOperator::Add) == Op::AddK &&
                  Member(kComparison, 2, int32_t(CompareOp::Less)) == Op::LessKK);
// The low byte of each word is its op, used to look up the next handler.
#define KV_NEXT goto* kCode[*at & 0xFF]
// A successful outcome replaces the top value, while a failed one stops the run with `index` on
// the current line.
#define KV_TAKE(outcome)                \
    do {                                \
        const IntOutcome r = (outcome); \
        if (!r) goto Failed;            \
        top[-1] = r.value;              \
    } while (0)
// Operator `op` on a and b into the top. (Add, Sub and Mul apart from the two that can fail,
// so that they make no outcome to test.)
#define KV_BINARY(op, a, b)                                 \
    do {                                                    \
        if constexpr (BinaryOperator::Wraps(op)) {          \
            top[-1] = BinaryOperator::Wrapping(op, a, b);   \
        } else {                                            \
            KV_TAKE(BinaryOperator::Divide(op, a, b, run)); \
        }                                                   \
    } while (0)
// The three forms of operator `op`: its operands on the stack, the second carried, both.
// clang-format off
#define KV_ARITHMETIC(Name, op)                                       \
    Name:                                                             \
        --top;                                                        \
        KV_BINARY(op, top[-1], top[0]);                               \
        at += 1;                                                      \
        KV_NEXT;                                                      \
    Name##K:                                                          \
        KV_BINARY(op, top[-1], int32_t(at[1]));                       \
        at += 2;                                                      \
        KV_NEXT;                                                      \
    Name##KK:                                                         \
        ++top;                                                        \
        KV_BINARY(op, int32_t(at[1]), int32_t(at[2]));                \
        at += 3;                                                      \
        KV_NEXT;
// clang-format on
// (A condition the Test follows goes straight on to it.)
#define KV_DECIDED(words)                \
    do {                                 \
        const bool test = ThenTest(*at); \
        at += (words);                   \
        if (test) {                      \
            truth = top[-1];             \
            goto Decide;                 \
        }                                \
        KV_NEXT;                         \
    } while (0)
// The three forms of comparison `op`.
// clang-format off
#define KV_COMPARISON(Name, op)                                       \
    Name:                                                             \
        --top;                                                        \
        top[-1] = ::Holds(op, top[-1] <=> top[0]) ? 1 : 0;            \
        KV_DECIDED(1);                                                \
    Name##K:                                                          \
        top[-1] = ::Holds(op, top[-1] <=> int32_t(at[1])) ? 1 : 0;    \
        KV_DECIDED(2);                                                \
    Name##KK:                                                         \
        *top++ = ::Holds(op, int32_t(at[1]) <=> int32_t(at[2])) ? 1 : 0; \
        KV_DECIDED(3);
    // clang-format on
    int32_t stack[kStackSize];
    // Holds one past the newest value, so top[-1] is the top of the stack. In a two-operand stack
    // form, --top leaves a in top[-1] and b in top[0], and the result overwrites a.
    int32_t* top = stack;  // the first free place
    // Set by Owner or OwnerK and read later in the same line by Store or TextStore.
    int32_t owner = -1;
    // All texts of a line are slices of one scratch string, and the stack holds their start
    // offsets into it.
    ScratchText scratch;  // the texts: taken when the first is made
    const uint32_t* at = nullptr;
    const size_t count = starts_.size();
    // The current line, which is written back to `index` on every kind of stop.
    size_t i = index;
    int32_t start = 0;  // where the words of line i begin
    int32_t truth = 0;  // an If's condition, for its Test
// Each line asks the time budget first, as the interpreter does.
NextLine:
    // Once past the last line, `index` becomes the line count and the run reports End.
    if (i >= count) {
        index = i;
        return Stop::End;
    }
    start = starts_[i];
    // (Runs(i), on the start already read: a call there cost a fifth of an If's time.)
    if (start == kTree) {
        // Stops with `index` on the line, before the time check.
        index = i;
        return Stop::Tree;
    }
    // The budget is checked once for each line that is run, and again on each jump to a landing.
    if (LogicTimeExceeded()) goto TimeUp;
    if (start >= 0) goto Enter;
    // An Else, or the first of lines that do nothing: on to where the plan lands.
    if (steps[i] < 0) goto Skip;
    // steps[i] gives the next line for a line without words; a negative step ends the run with
    // Skip.
    i = size_t(steps[i]);
    goto NextLine;
Enter:
    top = stack;
    at = &words_[size_t(start)];
    // firstOps_ holds the first element's op, so this first dispatch does not need to read the
    // word.
    goto* kCode[firstOps_[i]];
Skip:
    index = i;
    return Stop::Skip;
TimeUp:
    index = i;
    return Stop::TimeUp;
Failed:
    index = i;
    return Stop::Failed;
Constant:
    *top++ = int32_t(at[1]);
    at += 2;
    KV_NEXT;
    KV_ARITHMETIC(Add, BinaryOperator::Add)
    KV_ARITHMETIC(Sub, BinaryOperator::Sub)
    KV_ARITHMETIC(Mul, BinaryOperator::Mul)
    KV_ARITHMETIC(Div, BinaryOperator::Div)
    KV_ARITHMETIC(Mod, BinaryOperator::Mod)
Unary:
    KV_TAKE(UnaryOperator::Apply(VariantOf(*at), top[-1], run));
    at += 1;
    KV_NEXT;
Subject:
    ++top;
    KV_TAKE(Subject(VariantOf(*at), run));
    at += 1;
    KV_NEXT;
Read:
    --top;
    // Turns the stack [who, n] into [value], the variable read from owner `who` at number `n`.
    KV_TAKE(ReadAt(VariantOf(*at), run, top[-1], top[0]));
    at += 1;
    KV_NEXT;
ReadK:
    ++top;
    // Pushes the subject, then replaces it with the variable whose number is carried in at[1].
    KV_TAKE(Subject(VariantOf(*at), run));
    KV_TAKE(ReadAt(VariantOf(*at), run, top[-1], int32_t(at[1])));
    at += 2;
    KV_NEXT;
Side:
    ++top;
    KV_TAKE(sides_[at[1]].Eval(run));
    at += 2;
    KV_NEXT;
Owner:
OwnerK : {
    const IntOutcome r = Owner(VariantOf(*at), run);
    if (!r) goto Failed;
    owner = r.value;
    // The two forms share this code; only OwnerK also pushes its carried variable number.
    if (OpOf(*at) == Op::Owner) {
        at += 1;
    } else {
        *top++ = int32_t(at[1]);
        at += 2;
    }
    KV_NEXT;
}
Number:
    // Checks the variable number on top of the stack; the outcome replaces it.
    KV_TAKE(CheckNumber(VariantOf(*at), run, top[-1]));
    at += 1;
    KV_NEXT;
NumberK:
    ++top;
    KV_TAKE(CheckNumber(VariantOf(*at), run, int32_t(at[1])));
    at += 2;
    KV_NEXT;
Store:
    // top[-2] is the variable number and top[-1] the value. The stack is not reset here, because
    // Enter resets it for the next line.
    Store(VariantOf(*at), owner, top[-2], top[-1]);
    ++i;
    goto NextLine;
Truth:
    *top++ = BareVariant(*at);
    KV_DECIDED(1);
    KV_COMPARISON(Equal, CompareOp::Equal)
    KV_COMPARISON(Greater, CompareOp::Greater)
    KV_COMPARISON(Less, CompareOp::Less)
Not:
    top[-1] = top[-1] == 0 ? 1 : 0;
    KV_DECIDED(1);
AndJump:
    // If the first condition is false, the jump goes to the end of the second condition and leaves
    // the 0 as the result; if it is true, the value is dropped and the second condition runs.
    if (top[-1] == 0) {
        at += at[1];
    } else {
        --top;
        at += 2;
    }
    KV_NEXT;
OrJump:
    if (top[-1] != 0) {
        // A true first condition is made 1 and kept as the whole result.
        top[-1] = 1;
        at += at[1];
    } else {
        --top;
        at += 2;
    }
    KV_NEXT;
Xor:
    --top;
    top[-1] = (top[-1] != 0) != (top[0] != 0) ? 1 : 0;
    KV_DECIDED(1);
BoolSide:
    ++top;
    KV_TAKE(conditionSides_[at[1]].Eval(run));
    at += 2;
    KV_NEXT;
Test:
    truth = top[-1];
// Also reached straight from a condition that the Test follows, through KV_DECIDED. By then `at`
// has moved to the Test word, whose next word holds the landing.
Decide:
    if (truth != 0) {
        ++i;
        goto NextLine;
    }
    // Found false: on at the landing, without the table when its words are known. (A known
    // start is the usual case, so it is tested first: testing the line first measured slower.)
    if (int32_t(at[1]) == kNoLanding) {
        if (LandingLine(*at) == kNoLandingLine) goto Skip;
        i = LandingLine(*at);
        goto NextLine;
    }
    i = LandingLine(*at);
    if (LogicTimeExceeded()) goto TimeUp;
    top = stack;
    {
        const uint32_t landing = at[1];
        // The landing word holds the start of the landing words in its masked bits and, in its top
        // byte, the op to enter there with.
        at = &words_[landing & kLandingStartMask];
        goto* kCode[landing >> 24];
    }
TextOp : {
    // RunText returns the new position and top of stack. A null position means it failed, and the
    // run stops.
    const TextStep step = RunText(at, run, scratch.Text(), top);
    if (!step.at) goto Failed;
    at = step.at;
    top = step.top;
}
    KV_NEXT;
TextStore : {
    const std::string& text = scratch.Text();
    // top[-2] is the variable number, and top[-1] is the offset in the scratch text where the
    // value begins; the value runs to the end.
    const int32_t n = top[-2];
    const std::string_view value = std::string_view(text).substr(size_t(top[-1]));
    if (VariantOf(*at) == TextToOwnObject) SetObjectVariableStr::StoreText(owner, n, value);
    if (VariantOf(*at) == TextToOwnMonster) SetMonsterVariableStr::StoreText(owner, n, value);
    if (VariantOf(*at) == TextToGlobal) SetGlobalVariableStr::StoreText(owner, n, value);
    // Empties the scratch text so that the next line's offsets start from 0.
    scratch.Clear();
    ++i;
    goto NextLine;
}
Call:
    ++top;
    // AnswerOf reads the function to call from the element's words. As in Restore, the variant is
    // one higher than the form passed.
    KV_TAKE(AnswerOf(at)(run, VariantOf(*at) - 1));
    at += 3;
    KV_NEXT;
#undef KV_DECIDED
#undef KV_COMPARISON
#undef KV_ARITHMETIC
#undef KV_BINARY
#undef KV_TAKE
#undef KV_NEXT
}

// The text elements run out of line: a text costs more than the call.
LineWords::TextStep LineWords::RunText(const uint32_t* at, ScriptRun& run, std::string& text,
                                       int32_t* top) const {
    const int32_t variant = VariantOf(*at);
    // Gives the part of the scratch text from `from` up to, but not including, `to`.
    auto view = [&text](int32_t from, size_t to) {
        return std::string_view(text).substr(size_t(from), to - size_t(from));
    };
    // What a literal of more than 999 bytes gives where its holder reads it in place.
    auto tooLong = [&run]() -> TextStep {
        run.Fail(kStringTooLong);
        return {};
    };
    switch (OpOf(*at)) {
        case Op::Text: {
            const size_t start = text.size();
            ++at;
            text.append(Bytes(at));
            // The limit is checked on the newly appended part only, and the text's start offset is
            // then pushed.
            if (!StringFunction::WithinLimit(run, text, start)) return {};
            *top++ = int32_t(start);
            return {at, top};
        }
        case Op::TextCompareK: {
            // The top text runs from its offset to the end of the scratch text. After the
            // comparison it is cut away and its offset is replaced by 0 or 1.
            const size_t start = size_t(top[-1]);
            ++at;
            const std::string_view second = Bytes(at);
            if (second.size() > kMaxScriptStringLength) return tooLong();
            const int order = StringComparison::Order(view(top[-1], text.size()), second);
            text.resize(start);
            top[-1] = ::Holds(CompareOp(variant), order) ? 1 : 0;
            return {at, top};
        }
        case Op::TextCompareKK: {
            ++at;
            // Both literals are carried in the words, so the scratch text is left unchanged and
            // only the result is pushed.
            const std::string_view first = Bytes(at);
            if (first.size() > kMaxScriptStringLength) return tooLong();
            const std::string_view second = Bytes(at);
            if (second.size() > kMaxScriptStringLength) return tooLong();
            *top++ = ::Holds(CompareOp(variant), StringComparison::Order(first, second)) ? 1 : 0;
            return {at, top};
        }
        case Op::TextRead:
        case Op::TextReadK: {
            const bool constant = OpOf(*at) == Op::TextReadK;
            IntOutcome who = -1;
            if (constant) {
                who = Subject(variant, run);
                if (!who) return {};
            } else {
                // In the stack form, the owner is in top[-2] and the number in top[-1]. Both are
                // replaced by the start of the text that was read.
                who = top[-2];
            }
            const int32_t n = constant ? int32_t(at[1]) : top[-1];
            const size_t start = text.size();
            bool read = false;
            if (variant == OwnObjectText) read = ObjectVariableStr::ReadAt(run, who.value, n, text);
            if (variant == OwnMonsterText)
                read = MonsterVariableStr::ReadAt(run, who.value, n, text);
            if (variant == GlobalText) read = GlobalVariableStr::ReadAt(run, who.value, n, text);
            if (!read || !StringFunction::WithinLimit(run, text, start)) return {};
            if (!constant) top -= 2;
            *top++ = int32_t(start);
            return {at + (constant ? 2 : 1), top};
        }
        case Op::Join: {
            const int32_t count = int32_t(at[1]);
            // With a count of 0, an empty text is pushed at the end of the scratch text.
            if (count == 0) {
                *top++ = int32_t(text.size());
            } else {
                // The texts being joined already lie next to each other in the scratch text, so
                // only the first offset is kept. For example, offsets [5, 9, 12] with a count of 3
                // become [5], which spans all three.
                top -= count - 1;
            }
            if (!StringFunction::WithinLimit(run, text, size_t(top[-1]))) return {};
            return {at + 2, top};
        }
        case Op::Piece: {
            // top[-2] is the start of the source text and top[-1] the count. The text is cut in
            // place, and the count is then dropped.
            const size_t start = size_t(top[-2]);
            const bool cut = variant == LeftEnd ? LeftStr::Piece(run, text, start, top[-1])
                                                : RightStr::Piece(run, text, start, top[-1]);
            if (!cut || !StringFunction::WithinLimit(run, text, start)) return {};
            --top;
            return {at + 1, top};
        }
        case Op::Convert: {
            const size_t start = text.size();
            const bool written = variant == ToDecimal ? IntStr::Write(run, top[-1], text)
                                                      : ChrStr::Write(run, top[-1], text);
            if (!written || !StringFunction::WithinLimit(run, text, start)) return {};
            // The number on top is replaced by the offset of the text written for it.
            top[-1] = int32_t(start);
            return {at + 1, top};
        }
        case Op::Measure: {
            const std::string_view value = view(top[-1], text.size());
            const int32_t measure = variant == Length      ? Len::Measure(value)
                                    : variant == FirstCode ? Asc::Measure(value)
                                                           : Val::Measure(value);
            // The measured text is removed from the scratch text, and its offset is replaced by
            // the measure.
            text.resize(size_t(top[-1]));
            top[-1] = measure;
            return {at + 1, top};
        }
        case Op::TextCompare: {
            const int order =
                StringComparison::Order(view(top[-2], size_t(top[-1])), view(top[-1], text.size()));
            text.resize(size_t(top[-2]));
            --top;
            top[-1] = ::Holds(CompareOp(variant), order) ? 1 : 0;
            return {at + 1, top};
        }
        case Op::TextSide: {
            const size_t start = text.size();
            if (!textSides_[at[1]].Append(run, text)) return {};
            *top++ = int32_t(start);
            return {at + 2, top};
        }
        default:
            // The empty step has a null position, which Run treats as a failure.
            return {};
    }
}
