// LineWords: making the trees again from the words.

#include "levelscript/compiled/LineWords.h"

#include "levelscript/compiled/LineWordsParts.h"

using namespace line_words;

// The words run again with the holders they stand for on the stack.
// A join whose second condition ends at `end`.
struct LineWords::PendingJoin {
    const uint32_t* end;
    int32_t kind;
    Op jump;
};

// Rebuilds line `index` as trees from its words, on three stacks: numbers in `stack`, conditions
// in `conditions` and texts in `texts`. It returns at the first Store, TextStore or Test element,
// which sets the finished instruction into `line` under `code`. Each pop lambda expects its stack
// to be non-empty; the words must push an operand before any element takes it.
void LineWords::Restore(size_t index, Command& line) const {
    std::vector<Function> stack;
    auto pop = [&stack] {
        Function top = std::move(stack.back());
        stack.pop_back();
        return top;
    };
    std::vector<BoolFunction> conditions;
    auto popCondition = [&conditions] {
        BoolFunction top = std::move(conditions.back());
        conditions.pop_back();
        return top;
    };
    std::vector<StringFunction> texts;
    auto popText = [&texts] {
        StringFunction top = std::move(texts.back());
        texts.pop_back();
        return top;
    };
    // The two number operands of an element that carries `carried` of them (the last ones):
    // the others are on the stack.
    auto operands = [&](const uint32_t* at, int carried) -> std::pair<Function, Function> {
        auto literal = [at](int i) { return Literal(kLiteralKind, int32_t(at[i])); };
        if (carried == 2) return {literal(1), literal(2)};
        // The second operand is taken first because it is on top of the stack. The first is then
        // popped inside the braces, so with nothing carried the result is {lower, top}.
        Function second = carried == 1 ? literal(1) : pop();
        return {pop(), std::move(second)};
    };
    std::vector<PendingJoin> joins;
    // The line's stored code, which an Owner or OwnerK element replaces with its own kind before
    // the final Set.
    int32_t code = codes_[index];
    // The loop never ends by itself: only the returns in the cases that end a line, or in the
    // default case, leave it.
    for (const uint32_t* at = &words_[size_t(starts_[index])];;) {
        // Closes every join whose second condition ends at this word before the word is decoded.
        // It uses a while because nested joins can end on the same word. The innermost join is on
        // top of `joins` and is combined first.
        while (!joins.empty() && joins.back().end == at) {
            // The second condition was pushed last, so it is popped before the first.
            BoolFunction second = popCondition();
            BoolFunction first = popCondition();
            conditions.push_back(
                Joining(joins.back().kind, joins.back().jump, std::move(first), std::move(second)));
            joins.pop_back();
        }
        const uint32_t word = *at;
        const int32_t variant = VariantOf(word), kind = KindOf(word);
        // Each arithmetic and comparison operator has three forms: both operands on the stack, the
        // second carried, or both carried. They are decoded here, before the switch, so those
        // forms never reach the switch.
        if (const Op op = OpOf(word); In(kArithmetic, op) || In(kComparison, op)) {
            const bool arithmetic = In(kArithmetic, op);
            // Gives the number of literal words, from 0 to 2, that follow the op word; they are
            // skipped at the end of this branch.
            const int carried = Carried(arithmetic ? kArithmetic : kComparison, op);
            auto [a, b] = operands(at, carried);
            if (arithmetic) {
                stack.push_back(Binary(kind, variant, std::move(a), std::move(b)));
            } else {
                conditions.push_back(
                    Comparing(kind, BareVariant(word), std::move(a), std::move(b)));
            }
            at += 1 + carried;
            continue;
        }
        switch (OpOf(word)) {
            case Op::Constant:
                stack.push_back(Literal(kind, int32_t(at[1])));
                at += 2;
                break;
            case Op::Unary: {
                auto node = std::make_unique<UnaryOperator>();
                node->op = variant;
                node->operand = pop();
                stack.emplace_back().Set(kind, std::move(node));
                at += 1;
                break;
            }
            // These elements only check values while the words run, so they add no node to the
            // tree and only their one word is passed.
            case Op::Subject:
            case Op::Number:
                at += 1;
                break;
            case Op::Read:
                stack.push_back(Reading(variant, kind, pop()));
                at += 1;
                break;
            case Op::ReadK:
                // The carried variable number becomes a literal operand in place of the popped one
                // in Read.
                stack.push_back(Reading(variant, kind, Literal(kLiteralKind, int32_t(at[1]))));
                at += 2;
                break;
            case Op::Side:
                // Pushes the tree stored in sides_ at the index carried in at[1].
                stack.push_back(sides_[at[1]]);
                at += 2;
                break;
            case Op::Call: {
                std::unique_ptr<Value> node = Function::Kinds().Make(kind);
                // The variant is stored one higher than the alone form, so it is lowered by one
                // here, as Run does for AnswerOf.
                node->SetAloneForm(variant - 1);
                stack.emplace_back().Set(kind, std::move(node));
                // A Call takes three words; the two after the op word are used only when the words
                // run.
                at += 3;
                break;
            }
            case Op::Owner:
                // The element's kind becomes the code that the line's assignment is finally stored
                // under.
                code = kind;
                at += 1;
                break;
            case Op::OwnerK:
                code = kind;
                // After setting the code, OwnerK pushes its carried variable number just as
                // NumberK does.
                [[fallthrough]];
            case Op::NumberK:
                stack.push_back(Literal(kLiteralKind, int32_t(at[1])));
                at += 2;
                break;
            case Op::Store: {
                // The value is on top of the stack and the variable number is beneath it.
                Function value = pop();
                Function number = pop();
                line.Set(code, Assignment(variant, std::move(number), std::move(value)));
                return;
            }
            case Op::Truth:
                conditions.emplace_back().Set(kind, BoolFunction::Kinds().Make(kind));
                at += 1;
                break;
            case Op::Not: {
                auto node = std::make_unique<::Not>();
                node->condition = popCondition();
                conditions.emplace_back().Set(kind, std::move(node));
                at += 1;
                break;
            }
            case Op::AndJump:
            case Op::OrJump:
                // at[1] is the distance from this jump word to the word where the second condition
                // ends, the same offset that Run jumps by. The first condition is already on
                // `conditions`, and the words that follow build the second.
                joins.push_back({at + at[1], kind, OpOf(word)});
                at += 2;
                break;
            case Op::Xor: {
                BoolFunction second = popCondition();
                BoolFunction first = popCondition();
                // Xor has no jump: both conditions are already built, so they are joined at once.
                conditions.push_back(Joining(kind, Op::Xor, std::move(first), std::move(second)));
                at += 1;
                break;
            }
            case Op::BoolSide:
                conditions.push_back(conditionSides_[at[1]]);
                at += 2;
                break;
            case Op::Text:
                // Bytes(at) is relied on to move `at` past the text's words, because nothing else
                // in this case advances it.
                ++at;
                texts.push_back(TextLiteral(kind, Bytes(at)));
                break;
            case Op::TextCompareK: {
                StringFunction first = popText();
                ++at;
                conditions.push_back(
                    ComparingTexts(kind, variant, std::move(first),
                                   TextLiteral(CodeOf<StringLiteral>(), Bytes(at))));
                break;
            }
            case Op::TextCompareKK: {
                ++at;
                StringFunction first = TextLiteral(CodeOf<StringLiteral>(), Bytes(at));
                // The two Bytes calls read the two carried texts in order, so `first` must be read
                // before `second`.
                StringFunction second = TextLiteral(CodeOf<StringLiteral>(), Bytes(at));
                conditions.push_back(
                    ComparingTexts(kind, variant, std::move(first), std::move(second)));
                break;
            }
            case Op::TextRead:
                texts.push_back(ReadingText(variant, kind, pop()));
                at += 1;
                break;
            case Op::TextReadK:
                texts.push_back(ReadingText(variant, kind, Literal(kLiteralKind, int32_t(at[1]))));
                at += 2;
                break;
            case Op::Join: {
                auto node = std::make_unique<AppendStr>();
                // The last `count` texts become the operands in the order they were pushed. For
                // example, with texts [A, B, C] and a count of 2, the operands are B, C; `texts`
                // is cut back to [A] and the join is pushed.
                const size_t count = at[1];
                for (size_t i = texts.size() - count; i < texts.size(); ++i)
                    node->operands.push_back(std::move(texts[i]));
                // This drops the moved-from entries, which the loop above left in place.
                texts.resize(texts.size() - count);
                texts.push_back(Held<StringFunction>(kind, std::move(node)));
                at += 2;
                break;
            }
            case Op::Piece: {
                auto make = [&](auto node) {
                    // The count comes from the number stack and the source text from the text
                    // stack.
                    node->count = pop();
                    node->source = popText();
                    texts.push_back(Held<StringFunction>(kind, std::move(node)));
                };
                if (variant == LeftEnd) make(std::make_unique<LeftStr>());
                if (variant == RightEnd) make(std::make_unique<RightStr>());
                at += 1;
                break;
            }
            case Op::Convert:
                // ToDecimal selects IntStr; any other variant selects ChrStr.
                texts.push_back(variant == ToDecimal ? CallOf<StringFunction, IntStr>(kind, pop())
                                                     : CallOf<StringFunction, ChrStr>(kind, pop()));
                at += 1;
                break;
            case Op::Measure:
                // Length selects Len and FirstCode selects Asc; any other variant selects Val.
                stack.push_back(variant == Length      ? CallOf<Function, Len>(kind, popText())
                                : variant == FirstCode ? CallOf<Function, Asc>(kind, popText())
                                                       : CallOf<Function, Val>(kind, popText()));
                at += 1;
                break;
            case Op::TextCompare: {
                // The right-hand text is on top, so it is popped first.
                StringFunction second = popText();
                StringFunction first = popText();
                conditions.push_back(
                    ComparingTexts(kind, variant, std::move(first), std::move(second)));
                at += 1;
                break;
            }
            case Op::TextSide:
                texts.push_back(textSides_[at[1]]);
                at += 2;
                break;
            case Op::TextStore: {
                StringFunction value = popText();
                Function number = pop();
                std::unique_ptr<ScriptInstruction> node;
                if (variant == TextToOwnObject)
                    node = AssignmentOf<SetObjectVariableStr>(std::move(number), std::move(value));
                if (variant == TextToOwnMonster)
                    node = AssignmentOf<SetMonsterVariableStr>(std::move(number), std::move(value));
                if (variant == TextToGlobal)
                    node = AssignmentOf<SetGlobalVariableStr>(std::move(number), std::move(value));
                line.Set(code, std::move(node));
                return;
            }
            case Op::Test: {
                auto node = std::make_unique<If>();
                // The If takes the condition that was built last, and this ends the line.
                node->condition = popCondition();
                line.Set(code, std::move(node));
                return;
            }
            default:  // (the arithmetic and comparison elements, above)
                return;
        }
    }
}

// Makes a node of `kind` through the registry, fixes its value, and wraps it in a holder of the
// same kind.
Function LineWords::Literal(int32_t kind, int32_t value) {
    std::unique_ptr<Value> node = Function::Kinds().Make(kind);
    node->SetFixedInt(value);
    Function holder;
    holder.Set(kind, std::move(node));
    return holder;
}

Function LineWords::Binary(int32_t kind, int32_t op, Function a, Function b) {
    auto node = std::make_unique<BinaryOperator>();
    node->op = op;
    node->left = std::move(a);
    node->right = std::move(b);
    Function holder;
    holder.Set(kind, std::move(node));
    return holder;
}

Function LineWords::Reading(int32_t variant, int32_t kind, Function index) {
    // Both own-variable variants read through their own variable node; any other variant reads a
    // global.
    if (variant == OwnObjectNumber) return ReadingOf<ObjectVariable>(kind, std::move(index));
    if (variant == OwnMonsterNumber) return ReadingOf<MonsterVariable>(kind, std::move(index));
    return ReadingOf<GlobalVariable>(kind, std::move(index));
}

StringFunction LineWords::TextLiteral(int32_t kind, std::string_view text) {
    return Held<StringFunction>(kind, std::make_unique<StringLiteral>(std::string(text)));
}

BoolFunction LineWords::ComparingTexts(int32_t kind, int32_t op, StringFunction a,
                                       StringFunction b) {
    // ComparisonOf chooses among the equal, greater and less text nodes according to `op`.
    return ComparisonOf<StrEqual, StrGreater, StrLess>(kind, op, std::move(a), std::move(b));
}

StringFunction LineWords::ReadingText(int32_t variant, int32_t kind, Function index) {
    if (variant == OwnObjectText)
        return ReadingOf<ObjectVariableStr, StringFunction>(kind, std::move(index));
    if (variant == OwnMonsterText)
        return ReadingOf<MonsterVariableStr, StringFunction>(kind, std::move(index));
    return ReadingOf<GlobalVariableStr, StringFunction>(kind, std::move(index));
}

std::unique_ptr<ScriptInstruction> LineWords::Assignment(int32_t variant, Function number,
                                                         Function value) {
    // ToOwnObject and ToOwnMonster have their own assignment nodes; any other variant assigns a
    // global.
    if (variant == ToOwnObject)
        return AssignmentOf<SetObjectVariable>(std::move(number), std::move(value));
    if (variant == ToOwnMonster)
        return AssignmentOf<SetMonsterVariable>(std::move(number), std::move(value));
    return AssignmentOf<SetGlobalVariable>(std::move(number), std::move(value));
}

BoolFunction LineWords::Comparing(int32_t kind, int32_t op, Function a, Function b) {
    return ComparisonOf<Equal, Greater, Less>(kind, op, std::move(a), std::move(b));
}

// In the code shown, Restore calls this only with AndJump, OrJump or Xor, and each selects one
// node type.
BoolFunction LineWords::Joining(int32_t kind, Op jump, BoolFunction first, BoolFunction second) {
    BoolFunction holder;
    auto make = [&](auto node) {
        node->first = std::move(first);
        node->second = std::move(second);
        holder.Set(kind, std::move(node));
    };
    if (jump == Op::AndJump) make(std::make_unique<And>());
    if (jump == Op::OrJump) make(std::make_unique<Or>());
    if (jump == Op::Xor) make(std::make_unique<::Xor>());
    return holder;
}
