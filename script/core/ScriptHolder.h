#pragma once

// The holder shared by the four families: one owned node and the code of its kind. A family
// is a few lines and a table:
//
//   class Function final : public ScriptHolder<Function, Value> {
//   public:
//       static constexpr uint32_t kTag = MakeTag("Func");
//       static constexpr HolderRules kRules = HolderRules::Expression;
//       static constexpr const char* kNoMatch = "Expected function or number";
//       static constexpr const char* kNoNode =
//           "Internal Error: Function doesn't have an associated Value";
//       static const KindTable<Value>& Kinds();
//   };
//
// Record: tag, version 0, i32 kind code, then the node's own record (none when empty).
//
// Two sets of rules:
// - Expression (numeric, string, condition): kind 0 means empty. Load and Parse empty the
//   holder first; any failure leaves it empty, except a failed node record, whose node stays.
//   Save of an empty holder writes kind 0 and nothing more (10 bytes).
// - Statement (script lines): the code outlives the node. Load reads the code into the holder
//   even when it is unknown; a failed Load or Parse keeps the code without a node; Save of a
//   holder without a node stores (and keeps) the default node of its code. ToText prints the
//   node's kept text after it.
// Both: assignment copies the node deeply by its kind (an empty source, or one whose code is
// not built, empties the target); Parse takes the first kind in parse order that matches,
// stops at a kind that fails after matching (number not 0) and otherwise fails with kNoMatch
// at column 0 (with no message when given MissUnreadFlag); it passes over the kinds that can't
// begin as the text does (LeadBytes.h). Running a holder without a node fails with kNoNode.

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/records/RecordStream.h"
#include "script/core/KindTable.h"
#include "script/core/NestingGuard.h"
#include "script/core/ScriptElement.h"
#include "script/core/ScriptNodes.h"
#include "script/core/ScriptRun.h"

enum class HolderRules { Expression, Statement };

// What a family's kinds share while its holder tries them on one text: Self::Trials, made for
// each Parse (the conditions' ComparisonTrials), or nothing.
template <class Self>
struct TrialsOf {
    struct type {};
};
template <class Self>
requires requires {
    typename Self::Trials;
}
struct TrialsOf<Self> {
    using type = typename Self::Trials;
};

// A faster form of a condition's whole tree, which its holder builds the first time it is
// evaluated and runs in the tree's place (ConditionProgram.h). It points into the tree: the
// holder drops it whenever its node changes, and never builds one again for a node handed out
// for changing (the non-const GetNode), since the holder can't see what is changed through it.
class HolderPlan {
  public:
    virtual ~HolderPlan() = default;
    virtual IntOutcome Run(ScriptRun& run) const = 0;
};

// What a holder reads without calling its node, by family (filled in as a node arrives): a
// string literal's text and an If line's condition, each where its node keeps it, and whether a
// line does nothing when run. Numbers and conditions keep a literal's value in the holder's call
// part (HolderCall below) and need nothing here, so their holders stay small.
template <class Node>
struct HolderShortcut {
    void Clear() {}
    void Note(const Node&) {}
};

// The message of a parse or load nested deeper than NestingGuard allows.
inline constexpr const char* kNestedTooDeeply = "Script nested too deeply";

// The part of a holder that evaluating it reads first: a literal's value, or its node's fast
// call. A condition's also keeps what that call is called with (HolderPlan above, or the node),
// so that it evaluates from this part alone: this is how an If line hands its condition to the
// script that runs it (ScriptInstruction::Test), which knows no family.
template <class Node>
class HolderCall {
  public:
    IntOutcome Eval(ScriptRun& run) const requires std::is_same_v<Node, BoolValue> {
        if (hasLiteral_) return literal_;
        return entry_(target_, run);
    }

  protected:
    using Entry = IntOutcome (*)(const void* node, ScriptRun& run);
    struct NoTarget {};

    explicit HolderCall(Entry entry) : entry_(entry) {}

    // The node's fast call (Eval or Exec), or the holder's answer while there is no node; for
    // a condition also the first call that makes its plan, or the plan's.
    mutable Entry entry_;
    // A number or condition literal's value, read here without touching its node (which
    // doesn't change while it is held, unless taken by the non-const GetNode).
    int32_t literal_ = 0;
    bool hasLiteral_ = false;
    // A condition's entry_ is called with this: the holder while the plan is still to be made,
    // the plan, or the node.
    [[no_unique_address]] mutable std::conditional_t<std::is_same_v<Node, BoolValue>, const void*,
                                                     NoTarget>
        target_{};
};

template <>
struct HolderShortcut<StringValue> {
    const std::string* fixed = nullptr;  // a literal's text
    void Clear() { fixed = nullptr; }
    void Note(const StringValue& node) { fixed = node.FixedText(); }
};

template <>
struct HolderShortcut<ScriptInstruction> {
    const HolderCall<BoolValue>* fixed = nullptr;  // an If's condition
    bool inert = false;  // an instruction that does nothing when run (End If, blank)
    void Clear() { *this = {}; }
    void Note(const ScriptInstruction& node) {
        fixed = node.Test();
        inert = node.Inert();
    }
};

template <class Self, class Node>
class ScriptHolder : public HolderCall<Node> {
    using Call = HolderCall<Node>;
    using Call::entry_;
    using Call::hasLiteral_;
    using Call::literal_;
    using Call::target_;

  public:
    ScriptHolder() : Call(&NoNode) {}
    ScriptHolder(const ScriptHolder& other) : Call(&NoNode) { CopyFrom(other); }
    ScriptHolder(ScriptHolder&& other) noexcept
        : Call(other),
          node_(std::move(other.node_)),
          shortcut_(std::exchange(other.shortcut_, {})),
          kind_(std::exchange(other.kind_, 0)),
          plan_(std::exchange(other.plan_, {})) {
        other.LeaveCall();
        Retarget();
    }
    ScriptHolder& operator=(const ScriptHolder& other) {
        CopyFrom(other);
        return *this;
    }
    ScriptHolder& operator=(ScriptHolder&& other) noexcept {
        if (this != &other) {
            Call::operator=(other);
            other.LeaveCall();
            node_ = std::move(other.node_);
            kind_ = std::exchange(other.kind_, 0);
            shortcut_ = std::exchange(other.shortcut_, {});
            plan_ = std::exchange(other.plan_, {});
            Retarget();
        }
        return *this;
    }
    ~ScriptHolder() = default;

    int32_t Kind() const { return kind_; }
    // Where a held literal keeps its value; nullptr for any other node.
    const int32_t* FixedInt() const requires(!std::is_base_of_v<StringValue, Node> &&
                                             !std::is_same_v<Node, ScriptInstruction>) {
        if (!node_) return hasLiteral_ ? &literal_ : nullptr;
        return node_->FixedInt();
    }
    const std::string* FixedText() const requires std::is_base_of_v<StringValue, Node> {
        return shortcut_.fixed;
    }
    // An If line's condition, evaluated where it lies; nullptr for any other line.
    const HolderCall<BoolValue>* Test() const requires std::is_same_v<Node, ScriptInstruction> {
        return shortcut_.fixed;
    }
    // True for a line whose instruction does nothing when run.
    bool Inert() const {
        if constexpr (kLine) return shortcut_.inert;
        return false;
    }
    bool Empty() const { return !node_ && !hasLiteral_; }
    // True for a number literal kept as its value alone (FixedInt), without its node.
    bool ValueAlone() const { return !node_ && hasLiteral_; }
    // (A number literal kept without its node gets it again here.)
    const Node* GetNode() const {
        if constexpr (kDropsLiterals) RemakeLiteralNode();
        return node_.get();
    }
    // The node to change: from then on the holder no longer reads a literal's value itself.
    Node* GetNode() {
        if constexpr (kDropsLiterals) RemakeLiteralNode();
        hasLiteral_ = false;
        if constexpr (kPlanned) {
            plan_.reset();
            WalkTree();
        }
        return node_.get();
    }

    // Destroys the node with all its members; the holder becomes empty (kind 0).
    void ReleaseNode() {
        node_.reset();
        shortcut_.Clear();
        entry_ = &NoNode;
        hasLiteral_ = false;
        ForgetPlan();
        kind_ = 0;
    }
    // Hands the node over: an expression holder becomes empty, a line keeps its code (as a line
    // that failed to load does).
    std::unique_ptr<Node> TakeNode() {
        if constexpr (kDropsLiterals) RemakeLiteralNode();
        std::unique_ptr<Node> node = std::move(node_);
        const int32_t code = kind_;
        ReleaseNode();
        if constexpr (kStatement) kind_ = code;
        return node;
    }
    // A line's code without its instruction (the code a line taken by TakeNode keeps).
    void KeepCode(int32_t code) {
        static_assert(kStatement, "only a line keeps a code without its node");
        ReleaseNode();
        kind_ = code;
    }
    // Holds `node` as kind `code` (a literal made by code, for instance).
    void Set(int32_t code, std::unique_ptr<Node> node) {
        node_ = std::move(node);
        kind_ = node_ ? code : 0;
        NoteFixed();
    }

    bool Load(std::istream& in) {
        ForgetNode();
        NestingGuard guard;
        if (!guard.Ok()) return false;
        int16_t version = 0;
        switch (ReadRecordHeader(in, Self::kTag, 0, version)) {
            case RecordHeader::Failed:
                return false;
            case RecordHeader::Skipped:
                return true;
            case RecordHeader::Read:
                break;
        }
        int32_t code = 0;
        if (!ReadRaw32(in, code)) return false;
        if (kStatement) kind_ = code;
        const auto* row = Self::Kinds().Find(code);
        if (!row) return !kStatement && code == 0;
        if (!row->make) return false;
        node_ = row->make();
        kind_ = code;
        const bool loaded = node_->Load(in);
        NoteFixed();
        return loaded;
    }

    bool Save(std::ostream& out) const {
        if (!WriteRecordHeader(out, Self::kTag, 0) || !WriteRaw32(out, kind_)) return false;
        if (!node_ && kStatement) {
            node_ = Self::Kinds().Make(kind_);
            if constexpr (kHasEntry) entry_ = node_ ? node_->FastEntry() : &NoNode;
        }
        if constexpr (kDropsLiterals) {
            if (!node_ && hasLiteral_) return RemadeLiteral()->Save(out);
        }
        if (!node_) return !kStatement;
        return node_->Save(out);
    }

    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) {
        ForgetNode();
        NestingGuard guard;
        if (!guard.Ok()) return ScriptResult(0, kNestedTooDeeply);
        const auto& kinds = Self::Kinds();
        // What a kind that doesn't match says is not read: its miss makes no message.
        const ScriptKindFlags tryFlags = flags | MissUnreadFlag;
        [[maybe_unused]] typename TrialsOf<Self>::type trials;
        ScriptResult result;
        bool decided = false;
        kinds.ForCandidates(text, [&](const typename KindTable<Node>::Row& row) {
            std::unique_ptr<Node> candidate;
            result = KindTable<Node>::Try(row, text, tryFlags, candidate);
            if (!result.status) {
                node_ = std::move(candidate);
                kind_ = row.code;
                NoteFixed();
            }
            decided = !result.status || result.number != 0;
            return !decided;
        });
        if (!decided) {
            result.status = 1;
            result.number = 0;
            // The caller that passed MissUnreadFlag reads no message of a miss either.
            result.message = (flags & MissUnreadFlag) ? "" : Self::kNoMatch;
            result.text.clear();
        }
        return result;
    }

    std::string ToText() const {
        if constexpr (kDropsLiterals) {
            if (!node_ && hasLiteral_) return RemadeLiteral()->ToText();
        }
        if (!node_) return std::string();
        if (kStatement) return node_->ToText() + node_->keptText;
        return node_->ToText();
    }

    // The fast calls (ScriptRun.h), each one indirect call to the held node or none (a
    // literal is read where it lies). A holder without a node fails with kNoNode; a string of
    // 1000 bytes or more fails with "String too long" (what it appended is taken back).
    IntOutcome Eval(ScriptRun& run) const {
        if constexpr (kPlanned) {
            return Call::Eval(run);
        } else {
            if (hasLiteral_) return literal_;
            return entry_(node_.get(), run);
        }
    }
    IntOutcome Exec(ScriptRun& run) const {
        if (Inert()) return 0;
        return entry_(node_.get(), run);
    }
    bool Append(ScriptRun& run, std::string& out) const {
        if (shortcut_.fixed) return AppendFixed(run, out);
        if (!node_) [[unlikely]]
            return run.Fail(Self::kNoNode);
        const size_t start = out.size();
        if (!node_->Append(run, out)) return false;
        return WithinLimit(run, out, start);
    }
    // What every string holder asks of the string it appended from `start`: at most 999 bytes,
    // or it is taken back and the run fails.
    static bool WithinLimit(ScriptRun& run, std::string& out, size_t start) {
        if (out.size() - start <= kMaxScriptStringLength) [[likely]]
            return true;
        out.resize(start);
        return run.Fail(kStringTooLong);
    }

    // The whole result, for tools and tests: the value in `number` (numbers, conditions,
    // instructions) or `text` (strings), or the failure.
    // A string's value as a view: a literal where it lies, anything else evaluated into
    // `scratch` (ScriptRun.h); false on failure.
    bool View(ScriptRun& run, ScratchText& scratch, std::string_view& value) const {
        if (shortcut_.fixed) {
            value = *shortcut_.fixed;
            if (value.size() <= kMaxScriptStringLength) [[likely]]
                return true;
            return run.Fail(kStringTooLong);
        }
        const size_t start = scratch.Size();
        if (!Append(run, scratch.Text())) return false;
        value = scratch.View(start);
        return true;
    }

    ScriptResult Execute(const ScriptContext& context) const {
        ScriptRun run(context);
        if constexpr (kStatement) {
            return run.ResultOf(Exec(run));
        } else if constexpr (std::is_base_of_v<StringValue, Node>) {
            std::string text;
            if (!Append(run, text)) return std::move(run.Failure());
            return MakeStringResult(0, std::move(text));
        } else {
            return run.ResultOf(Eval(run));
        }
    }
    // The expression families' name for the whole result.
    ScriptResult Evaluate(const ScriptContext& context) const { return Execute(context); }

  private:
    static constexpr bool kStatement = Self::kRules == HolderRules::Statement;
    static constexpr bool kHasEntry = !std::is_base_of_v<StringValue, Node>;
    // Conditions build a plan of their tree (HolderPlan above) through Self::MakePlan.
    static constexpr bool kPlanned = std::is_same_v<Node, BoolValue>;
    // Script lines: an If hands out its condition.
    static constexpr bool kLine = std::is_same_v<Node, ScriptInstruction>;
    // Numbers keep a literal's value without its node (NoteFixed).
    static constexpr bool kDropsLiterals = std::is_same_v<Node, Value>;
    struct NoPlan {};

    // The first evaluation of a condition: makes its plan, or settles on walking its tree.
    static IntOutcome PlanFirst(const void* holder, ScriptRun& run) {
        const auto& h = *static_cast<const ScriptHolder*>(holder);
        h.plan_ = Self::MakePlan(static_cast<const Self&>(h));
        if (h.plan_) {
            h.entry_ = &RunPlan;
            h.target_ = h.plan_.get();
        } else {
            h.WalkTree();
        }
        return h.entry_(h.target_, run);
    }
    static IntOutcome RunPlan(const void* plan, ScriptRun& run) {
        return static_cast<const HolderPlan*>(plan)->Run(run);
    }
    void WalkTree() const {
        if constexpr (kPlanned) {
            entry_ = node_ ? node_->FastEntry() : &NoNode;
            target_ = node_.get();
        }
    }
    // A new node: its plan is made when it is first evaluated.
    void ForgetPlan() {
        if constexpr (kPlanned) {
            plan_.reset();
            target_ = node_.get();
            if (node_) {
                entry_ = &PlanFirst;
                target_ = this;
            }
        }
    }
    // After a move, a plan still to be made is made by this holder.
    void Retarget() {
        if constexpr (kPlanned) {
            if (entry_ == &PlanFirst) target_ = this;
        }
    }
    // What a holder moved from is left with: no node to call.
    void LeaveCall() {
        entry_ = &NoNode;
        hasLiteral_ = false;
        target_ = {};
    }
    using Entry = IntOutcome (*)(const void* node, ScriptRun& run);

    static IntOutcome NoNode(const void*, ScriptRun& run) { return run.Fail(Self::kNoNode); }

    // Notes where the held node keeps its value when it is a literal.
    void NoteFixed() {
        shortcut_.Clear();
        entry_ = &NoNode;
        hasLiteral_ = false;
        ForgetPlan();
        if (!node_) return;
        if constexpr (kHasEntry && !kPlanned) entry_ = node_->FastEntry();
        shortcut_.Note(*node_);
        if constexpr (kHasEntry && !kLine) {
            const int32_t* fixed = node_->FixedInt();
            hasLiteral_ = fixed != nullptr;
            if (hasLiteral_) literal_ = *fixed;
        }
        // A number literal that its kind can make again from the value is not kept: the value
        // is all it holds (about one number in three in a script is one).
        if constexpr (kDropsLiterals) {
            if (hasLiteral_ && Self::Kinds().Built(kind_) && node_->SetFixedInt(literal_))
                node_.reset();
        }
    }
    // The node of a number literal kept without it (NoteFixed).
    std::unique_ptr<Node> RemadeLiteral() const requires kDropsLiterals {
        std::unique_ptr<Node> node = Self::Kinds().Make(kind_);
        if (node) node->SetFixedInt(literal_);
        return node;
    }
    // Holds that node again, to hand it out (its call too, for when it is changed).
    void RemakeLiteralNode() const requires kDropsLiterals {
        if (node_ || !hasLiteral_) return;
        node_ = RemadeLiteral();
        entry_ = node_ ? node_->FastEntry() : &NoNode;
    }

    bool AppendFixed(ScriptRun& run, std::string& out) const {
        const std::string& text = *shortcut_.fixed;
        if (text.size() > kMaxScriptStringLength) [[unlikely]]
            return run.Fail(kStringTooLong);
        out += text;
        return true;
    }

    // Drops the node before a Load or Parse: an expression becomes empty, a statement keeps
    // its code.
    void ForgetNode() {
        node_.reset();
        shortcut_.Clear();
        entry_ = &NoNode;
        hasLiteral_ = false;
        ForgetPlan();
        if (!kStatement) kind_ = 0;
    }

    void CopyFrom(const ScriptHolder& other) {
        if (!other.node_ && other.hasLiteral_) {
            if (this == &other) return;
            ReleaseNode();
            kind_ = other.kind_;
            literal_ = other.literal_;
            hasLiteral_ = true;
        } else if (other.node_ && Self::Kinds().Built(other.kind_)) {
            std::unique_ptr<Node> copy = other.node_->Clone();  // before ours goes: self-copy
            node_ = std::move(copy);
            kind_ = other.kind_;
            NoteFixed();
        } else {
            ReleaseNode();
        }
    }

    mutable std::unique_ptr<Node> node_;  // mutable: a statement's Save fills in its default
    [[no_unique_address]] HolderShortcut<Node> shortcut_;
    int32_t kind_ = 0;
    // A condition's plan (HolderPlan above); nothing in the other families.
    [[no_unique_address]] mutable std::conditional_t<kPlanned, std::unique_ptr<const HolderPlan>,
                                                     NoPlan>
        plan_;
};
