// LineWords: taking lines over and writing their words.

#include "levelscript/compiled/LineWords.h"

#include "levelscript/compiled/LineWordsParts.h"

using namespace line_words;

// Gives nullptr when Take took no line, so the caller keeps running every line as its tree;
// otherwise the compact form, whose starts tell per line whether it runs from the words.
std::unique_ptr<CompiledLines> CompileLines(std::vector<Command>& lines) {
    auto compact = std::make_unique<LineWords>();
    if (!compact->Take(lines)) return nullptr;
    return compact;
}

// Gives each line a marker start (Else, inert or tree) or the offset of its words, then fills the
// first-op table, then writes each taken If's landing into its Test word.
bool LineWords::Take(std::vector<Command>& lines) {
    starts_.resize(lines.size());
    codes_.resize(lines.size());
    bool taken = false;
    std::vector<std::pair<size_t, size_t>> tests;  // each If taken: its line, its Test word
    for (size_t i = 0; i < lines.size(); ++i) {
        // (An If or Else is never passed over as doing nothing, whatever its line holds.)
        const int32_t code = lines[i].TypeCode();
        const bool inert = lines[i].Inert() && code != IfInstruction && code != ElseInstruction;
        codes_[i] = code;
        starts_[i] = code == ElseInstruction ? kElse : inert ? kInert : kTree;
        // Sizes before the line is written, so a line found too deep can be cut back out of every
        // vector.
        const size_t start = words_.size();
        const size_t sides = sides_.size();
        const size_t conditionSides = conditionSides_.size();
        const size_t textSides = textSides_.size();
        // Each line's stack starts empty, so depth is counted afresh per line.
        depth_ = deepest_ = 0;
        // The first writer that matches takes the line; when none does, the marker set above stays
        // and the line runs as its tree.
        if (!TakeAssignment<SetObjectVariable>(lines[i], ToOwnObject) &&
            !TakeAssignment<SetMonsterVariable>(lines[i], ToOwnMonster) &&
            !TakeAssignment<SetGlobalVariable>(lines[i], ToGlobal) &&
            !TakeAssignment<SetObjectVariableStr>(lines[i], TextToOwnObject) &&
            !TakeAssignment<SetMonsterVariableStr>(lines[i], TextToOwnMonster) &&
            !TakeAssignment<SetGlobalVariableStr>(lines[i], TextToGlobal) && !TakeIf(lines[i]))
            continue;
        // A start of zero or more is what the first-op loop below takes as a line with words.
        starts_[i] = int32_t(start);
        if (deepest_ <= kStackSize) {
            taken = true;
            // After TakeIf, lastElement_ is the Test word, which gets its landing once every line
            // is taken.
            if (code == IfInstruction) tests.emplace_back(i, lastElement_);
            continue;
        }
        // Deeper than the stack: the line is given its tree back.
        Restore(i, lines[i]);
        words_.resize(start);
        sides_.resize(sides);
        conditionSides_.resize(conditionSides);
        textSides_.resize(textSides);
        starts_[i] = kTree;
    }
    // One byte per line: the op in the low byte of its first word.
    firstOps_.resize(starts_.size());
    for (size_t i = 0; i < starts_.size(); ++i) {
        if (starts_[i] >= 0) firstOps_[i] = uint8_t(OpOf(words_[size_t(starts_[i])]));
    }
    // Where each If found false goes on, found as the interpreter finds it.
    for (const auto& [line, test] : tests) {
        // The landing is found as the interpreter's own SkipBlock finds it for an If found false.
        const std::optional<size_t> landing = SkipBlock(lines, line, true);
        // The Test word then keeps kNoLandingLine from TakeIf, and the interpreter finds the
        // landing itself.
        if (!landing || *landing >= kNoLandingLine) continue;
        // The landing line goes above the op byte: landing 12 gives Test | 12 << 8.
        words_[test] = TestWord(uint32_t(*landing));
        // Only a landing held here whose start fits 24 bits goes into the word after Test (the
        // kNoLanding from TakeIf): start 300 with first op 5 gives 0x0500012C.
        if (Holds(*landing) && uint32_t(starts_[*landing]) <= kLandingStartMask)
            words_[test + 1] = uint32_t(starts_[*landing]) | uint32_t(firstOps_[*landing]) << 24;
    }
    words_.shrink_to_fit();
    sides_.shrink_to_fit();
    conditionSides_.shrink_to_fit();
    textSides_.shrink_to_fit();
    return taken;
}

template <class Kind>
bool LineWords::TakeAssignment(Command& line, int32_t variant) {
    const auto* node = As<const Kind>(std::as_const(line).GetNode(), line.Kind());
    // A line that keeps text after its instruction prints it: it stays a tree.
    if (!node || !node->keptText.View().empty() || !WritesOwnOrLevel(*node)) return false;
    const int32_t code = line.Kind();
    // Checked before TakeNode, so a refused line keeps its node.
    if (!FitsWord(code)) return false;
    // The line is left without its node; the kept holders are moved out of it into the side
    // vectors before it is dropped at return.
    std::unique_ptr<ScriptInstruction> taken = line.TakeNode();
    auto& assignment = static_cast<Kind&>(*taken);
    PutOwnerAndNumber<Kind>(assignment.number, variant, code);
    if constexpr (Kind::kNumeric) {
        Put(assignment.value);
        // Pops the value and the number: net depth -2.
        Emit(Op::Store, variant, 0, -2);
    } else {
        PutText(assignment.value);
        Emit(Op::TextStore, variant, 0, -2);
    }
    return true;
}

// The owner, then the variable number. A literal number that the kind's check lets through
// can't fail at run time, so it is carried by the Owner word itself.
template <class Kind>
void LineWords::PutOwnerAndNumber(Function& number, int32_t variant, int32_t code) {
    if (IsLiteral(number)) {
        const int32_t n = *number.FixedInt();
        // The check runs with no one's context, so only a number it passes for anyone is carried
        // by OwnerK.
        const ScriptContext nobody;
        ScriptRun check(nobody);
        if (Kind::CheckNumber(check, n)) return Emit(Op::OwnerK, variant, code, 1, n);
        // A literal the check refuses is checked again at run time by NumberK, so its failure is
        // reported as the kind's own.
        Emit(Op::Owner, variant, code, 0);
        return Emit(Op::NumberK, variant, 0, 1, n);
    }
    // Any other number: its words are written between Owner and Number, which checks what they
    // left on top.
    Emit(Op::Owner, variant, code, 0);
    Put(number);
    Emit(Op::Number, variant, 0, 0);
}

// Writes the condition, then a Test that pops it; the landing is patched in later by Take.
bool LineWords::TakeIf(Command& line) {
    const auto* node = As<const If>(std::as_const(line).GetNode(), line.Kind());
    if (!node || !node->keptText.View().empty()) return false;
    std::unique_ptr<ScriptInstruction> taken = line.TakeNode();
    PutCondition(static_cast<If&>(*taken).condition);
    // Tested before the Test is emitted, while lastElement_ is still the condition's last element;
    // the bit sits in the variant byte, hence the shift by 8.
    if (DecidesInPlace(OpOf(words_[lastElement_])))
        words_[lastElement_] |= uint32_t(kThenTest) << 8;
    Emit(Op::Test, 0, 0, -1, kNoLanding);
    // Overwrites the Test word's variant and kind bytes with the no-landing line, which Take may
    // replace.
    words_[lastElement_] = TestWord(kNoLandingLine);
    return true;
}

void LineWords::PutCondition(BoolFunction& holder) {
    const int32_t kind = holder.Kind();
    // A kind that doesn't fit a word gives no node, so every test below fails and the condition is
    // kept whole.
    BoolValue* node = FitsWord(kind) ? holder.GetNode() : nullptr;
    static_assert(True::kValue == 1 && False::kValue == 0, "a Truth's value is its variant");
    if (As<True>(node, kind) || As<False>(node, kind))
        return Emit(Op::Truth, *node->FixedInt(), kind, 1);
    if (auto* n = As<Not>(node, kind)) {
        PutCondition(n->condition);
        return Emit(Op::Not, 0, kind, 0);
    }
    if (auto* n = As<Xor>(node, kind)) {
        PutCondition(n->first);
        PutCondition(n->second);
        return Emit(Op::Xor, 0, kind, -1);
    }
    if (node && (PutJoin<And>(*node, kind, Op::AndJump) || PutJoin<Or>(*node, kind, Op::OrJump) ||
                 PutComparison<Equal>(*node, kind) || PutComparison<Greater>(*node, kind) ||
                 PutComparison<Less>(*node, kind) || PutTextComparison(*node, kind)))
        return;
    // The operand is the holder's index in conditionSides_, taken before it is pushed.
    Emit(Op::BoolSide, 0, 0, 1, int32_t(conditionSides_.size()));
    conditionSides_.push_back(std::move(holder));
}

template <class Kind>
bool LineWords::PutJoin(BoolValue& node, int32_t kind, Op jump) {
    auto* join = As<Kind>(&node, kind);
    if (!join) return false;
    PutCondition(join->first);
    // The jump's operand is written as 0 and patched once the second condition's length is known.
    const size_t at = words_.size();
    Emit(jump, 0, kind, -1, 0);
    PutCondition(join->second);
    // Jump at word 10 with the second condition ending before word 17 gives 7.
    words_[at + 1] = uint32_t(words_.size() - at);  // from the jump to the join's end
    return true;
}

template <class Kind>
bool LineWords::PutComparison(BoolValue& node, int32_t kind) {
    auto* comparison = As<Kind>(&node, kind);
    if (!comparison) return false;
    constexpr int32_t op = int32_t(Kind::kOp);
    // Both literal: the KK form carries both and pushes one value; a literal first operand with a
    // non-literal second goes on the stack through Put.
    if (IsLiteral(comparison->first) && IsLiteral(comparison->second)) {
        Emit(Member(kComparison, 2, op), op, kind, 1, *comparison->first.FixedInt(),
             *comparison->second.FixedInt());
        return true;
    }
    Put(comparison->first);
    if (IsLiteral(comparison->second)) {
        Emit(Member(kComparison, 1, op), op, kind, 0, *comparison->second.FixedInt());
    } else {
        Put(comparison->second);
        Emit(Member(kComparison, 0, op), op, kind, -1);
    }
    return true;
}

void LineWords::Put(Function& holder) {
    const int32_t kind = holder.Kind();
    // Any kind whose value stands alone becomes a Constant carrying that kind, not only the
    // integer literal kind.
    if (FitsWord(kind) && holder.ValueAlone())
        return Emit(Op::Constant, 0, kind, 1, *holder.FixedInt());
    Value* node = FitsWord(kind) ? holder.GetNode() : nullptr;
    if (auto* n = As<BinaryOperator>(node, kind); n && n->Valid()) {
        // Member picks the form by literals carried: carried 1 moves one row of operators past the
        // plain forms.
        if (IsLiteral(n->left) && IsLiteral(n->right))
            return Emit(Member(kArithmetic, 2, n->op), n->op, kind, 1, *n->left.FixedInt(),
                        *n->right.FixedInt());
        Put(n->left);
        if (IsLiteral(n->right))
            return Emit(Member(kArithmetic, 1, n->op), n->op, kind, 0, *n->right.FixedInt());
        Put(n->right);
        return Emit(Member(kArithmetic, 0, n->op), n->op, kind, -1);
    }
    if (auto* n = As<UnaryOperator>(node, kind); n && n->Valid()) {
        Put(n->operand);
        return Emit(Op::Unary, n->op, kind, 0);
    }
    if (node && (PutReading<ObjectVariable>(*node, kind, OwnObjectNumber) ||
                 PutReading<MonsterVariable>(*node, kind, OwnMonsterNumber) ||
                 PutReading<GlobalVariable>(*node, kind, GlobalNumber) || PutMeasure(*node, kind) ||
                 PutCall(*node, kind)))
        return;
    // Whatever has no form here is kept whole and pushed by its index in sides_.
    Emit(Op::Side, 0, 0, 1, int32_t(sides_.size()));
    sides_.push_back(std::move(holder));
}

// The owner is settled before the number is evaluated, as the reading's own Answer does.
template <class Kind, class Node>
bool LineWords::PutReading(Node& node, int32_t kind, int32_t variant) {
    constexpr bool kText = std::is_base_of_v<StringValue, Kind>;
    auto* reading = As<Kind>(&node, kind);
    // Only a reading of the script's own owner or the level has this form.
    if (!reading || !IsBare(*reading)) return false;
    if (IsLiteral(reading->index)) {
        Emit(kText ? Op::TextReadK : Op::ReadK, variant, kind, 1, *reading->index.FixedInt());
        return true;
    }
    // Subject pushes the owner before the index is evaluated; Read pops both and pushes one.
    Emit(Op::Subject, variant, 0, 1);
    Put(reading->index);
    Emit(kText ? Op::TextRead : Op::Read, variant, kind, -1);
    return true;
}

// The answer's address in two words, the form (one on, so that the bare form is 0) in the
// variant.
bool LineWords::PutCall(const Value& node, int32_t kind) {
    const AloneCall call = node.AloneEntry();
    // The form must lie in -1..254 so that form + 1 fits the variant byte.
    if (!call.answer || call.form < -1 || call.form >= 0xFF) return false;
    // The answer's bits are split low word first; AnswerOf joins them back in that order.
    const auto answer = std::bit_cast<uint64_t>(call.answer);
    Emit(Op::Call, call.form + 1, kind, 1, int32_t(uint32_t(answer)), int32_t(answer >> 32));
    return true;
}

void LineWords::PutText(StringFunction& holder) {
    const int32_t kind = holder.Kind();
    StringValue* node = FitsWord(kind) ? holder.GetNode() : nullptr;
    // A literal's bytes follow its Text element directly.
    if (auto* literal = As<StringLiteral>(node, kind)) {
        Emit(Op::Text, 0, kind, 1);
        return PutBytes(literal->value);
    }
    if (node &&
        (PutReading<ObjectVariableStr>(*node, kind, OwnObjectText) ||
         PutReading<MonsterVariableStr>(*node, kind, OwnMonsterText) ||
         PutReading<GlobalVariableStr>(*node, kind, GlobalText) || PutTextCall(*node, kind)))
        return;
    Emit(Op::TextSide, 0, 0, 1, int32_t(textSides_.size()));
    textSides_.push_back(std::move(holder));
}

bool LineWords::PutTextCall(StringValue& node, int32_t kind) {
    if (auto* n = As<AppendStr>(&node, kind)) {
        for (StringFunction& operand : n->operands) PutText(operand);
        const int32_t count = int32_t(n->operands.size());
        // Count texts popped, one pushed: three operands give a net depth of -2.
        Emit(Op::Join, 0, kind, 1 - count, count);
        return true;
    }
    auto piece = [&](auto* n, int32_t end) {
        PutText(n->source);
        Put(n->count);
        // Pops the count and the text, pushes the piece.
        Emit(Op::Piece, end, kind, -1);
        return true;
    };
    if (auto* n = As<LeftStr>(&node, kind)) return piece(n, LeftEnd);
    if (auto* n = As<RightStr>(&node, kind)) return piece(n, RightEnd);
    auto convert = [&](auto* n, int32_t to) {
        Put(n->operand);
        // Number in, text out: depth unchanged.
        Emit(Op::Convert, to, kind, 0);
        return true;
    };
    if (auto* n = As<IntStr>(&node, kind)) return convert(n, ToDecimal);
    if (auto* n = As<ChrStr>(&node, kind)) return convert(n, ToCharacter);
    return false;
}

bool LineWords::PutMeasure(Value& node, int32_t kind) {
    auto measure = [&](auto* n, int32_t what) {
        PutText(n->operand);
        // Text in, number out: depth unchanged.
        Emit(Op::Measure, what, kind, 0);
        return true;
    };
    if (auto* n = As<Len>(&node, kind)) return measure(n, Length);
    if (auto* n = As<Asc>(&node, kind)) return measure(n, FirstCode);
    if (auto* n = As<Val>(&node, kind)) return measure(n, NumberValue);
    return false;
}

// A literal operand is compared where it lies in the words, not copied first.
bool LineWords::PutTextComparison(BoolValue& node, int32_t kind) {
    auto literal = [](StringFunction& h) { return As<StringLiteral>(h.GetNode(), h.Kind()); };
    auto compare = [&](auto* n) {
        const int32_t op = int32_t(std::remove_pointer_t<decltype(n)>::kOp);
        const StringLiteral* first = literal(n->first);
        const StringLiteral* second = literal(n->second);
        // Both literal: no text is pushed first, and the element pushes the result.
        if (first && second) {
            Emit(Op::TextCompareKK, op, kind, 1);
            PutBytes(first->value);
            PutBytes(second->value);
        } else if (second) {
            PutText(n->first);
            Emit(Op::TextCompareK, op, kind, 0);
            PutBytes(second->value);
        } else {
            PutText(n->first);
            PutText(n->second);
            Emit(Op::TextCompare, op, kind, -1);
        }
        return true;
    };
    if (auto* n = As<StrEqual>(&node, kind)) return compare(n);
    if (auto* n = As<StrGreater>(&node, kind)) return compare(n);
    if (auto* n = As<StrLess>(&node, kind)) return compare(n);
    return false;
}

// "Hello" gives a length word of 5, then two words, the second holding 'o' and three zero bytes;
// Bytes reads (length + 3) / 4 words back.
void LineWords::PutBytes(const std::string& text) {
    words_.push_back(uint32_t(text.size()));
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t bytes = 0;
        // copy takes at most four bytes from i, so the last word is zero-padded.
        text.copy(reinterpret_cast<char*>(&bytes), 4, i);
        words_.push_back(bytes);
    }
}

// lastElement_ marks the element word, not its operands; deepest_ is what Take checks against
// kStackSize.
void LineWords::Emit(Op op, int32_t variant, int32_t kind, int pushed) {
    lastElement_ = words_.size();
    words_.push_back(Word(op, variant, kind));
    depth_ += pushed;
    if (depth_ > deepest_) deepest_ = depth_;
}
// Operand words follow the element word, leaving lastElement_ on the element.
void LineWords::Emit(Op op, int32_t variant, int32_t kind, int pushed, int32_t a) {
    Emit(op, variant, kind, pushed);
    words_.push_back(uint32_t(a));
}
void LineWords::Emit(Op op, int32_t variant, int32_t kind, int pushed, int32_t a, int32_t b) {
    Emit(op, variant, kind, pushed, a);
    words_.push_back(uint32_t(b));
}

// A copy made by LineWords' copy constructor: words, first ops and kept holders.
std::unique_ptr<CompiledLines> LineWords::Clone() const {
    return std::make_unique<LineWords>(*this);
}
