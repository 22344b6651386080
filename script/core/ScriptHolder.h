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
// at column 0; running a holder without a node fails with kNoNode.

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

// The message of a parse or load nested deeper than NestingGuard allows.
inline constexpr const char* kNestedTooDeeply = "Script nested too deeply";

template <class Self, class Node>
class ScriptHolder {
  public:
    ScriptHolder() = default;
    ScriptHolder(const ScriptHolder& other) { CopyFrom(other); }
    ScriptHolder(ScriptHolder&& other) noexcept
        : node_(std::move(other.node_)),
          fixed_(std::exchange(other.fixed_, nullptr)),
          kind_(std::exchange(other.kind_, 0)),
          inert_(std::exchange(other.inert_, false)) {}
    ScriptHolder& operator=(const ScriptHolder& other) {
        CopyFrom(other);
        return *this;
    }
    ScriptHolder& operator=(ScriptHolder&& other) noexcept {
        if (this != &other) {
            node_ = std::move(other.node_);
            fixed_ = std::exchange(other.fixed_, nullptr);
            kind_ = std::exchange(other.kind_, 0);
            inert_ = std::exchange(other.inert_, false);
        }
        return *this;
    }
    ~ScriptHolder() = default;

    int32_t Kind() const { return kind_; }
    // See fixed_ below; nullptr for most nodes.
    const void* Fixed() const { return fixed_; }
    // True for a line whose instruction does nothing when run.
    bool Inert() const { return inert_; }
    bool Empty() const { return !node_; }
    const Node* GetNode() const { return node_.get(); }
    Node* GetNode() { return node_.get(); }

    // Destroys the node with all its members; the holder becomes empty (kind 0).
    void ReleaseNode() {
        node_.reset();
        fixed_ = nullptr;
        inert_ = false;
        kind_ = 0;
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
        NoteFixed();
        return node_->Load(in);
    }

    bool Save(std::ostream& out) const {
        if (!WriteRecordHeader(out, Self::kTag, 0) || !WriteRaw32(out, kind_)) return false;
        if (!node_ && kStatement) node_ = Self::Kinds().Make(kind_);
        if (!node_) return !kStatement;
        return node_->Save(out);
    }

    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) {
        ForgetNode();
        NestingGuard guard;
        if (!guard.Ok()) return ScriptResult(0, kNestedTooDeeply);
        const auto& kinds = Self::Kinds();
        for (int32_t code : kinds.ParseOrder()) {
            std::unique_ptr<Node> candidate = kinds.Make(code);
            if (!candidate) continue;
            ScriptResult result = candidate->Parse(text, flags);
            if (!result.status) {
                node_ = std::move(candidate);
                kind_ = code;
                NoteFixed();
                return result;
            }
            if (result.number != 0) return result;
        }
        return ScriptResult(0, Self::kNoMatch);
    }

    std::string ToText() const {
        if (!node_) return std::string();
        if (kStatement) return node_->ToText() + node_->keptText;
        return node_->ToText();
    }

    // The fast calls (ScriptRun.h), each one indirect call to the held node or none (a
    // literal is read where it lies). A holder without a node fails with kNoNode; a string of
    // 1000 bytes or more fails with "String too long" (what it appended is taken back).
    IntOutcome Eval(ScriptRun& run) const {
        if (fixed_) return *static_cast<const int32_t*>(fixed_);
        if (!node_) [[unlikely]]
            return run.Fail(Self::kNoNode);
        return node_->Eval(run);
    }
    IntOutcome Exec(ScriptRun& run) const {
        if (inert_) return 0;
        if (!node_) [[unlikely]]
            return run.Fail(Self::kNoNode);
        return node_->Exec(run);
    }
    bool Append(ScriptRun& run, std::string& out) const {
        if (fixed_) return AppendFixed(run, out);
        if (!node_) [[unlikely]]
            return run.Fail(Self::kNoNode);
        const size_t start = out.size();
        if (!node_->Append(run, out)) return false;
        if (out.size() - start <= kMaxScriptStringLength) [[likely]]
            return true;
        out.resize(start);
        return run.Fail("String too long");
    }

    // The whole result, for tools and tests: the value in `number` (numbers, conditions,
    // instructions) or `text` (strings), or the failure.
    // A string's value as a view: a literal where it lies, anything else evaluated into
    // `scratch` (ScriptRun.h); false on failure.
    bool View(ScriptRun& run, ScratchText& scratch, std::string_view& value) const {
        if (fixed_) {
            value = *static_cast<const std::string*>(fixed_);
            if (value.size() <= kMaxScriptStringLength) [[likely]]
                return true;
            return run.Fail("String too long");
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

    // Notes where the held node keeps its value when it is a literal.
    void NoteFixed() {
        fixed_ = nullptr;
        inert_ = false;
        if (!node_) return;
        fixed_ = node_->Fixed();
        if constexpr (kStatement) inert_ = node_->Inert();
    }

    bool AppendFixed(ScriptRun& run, std::string& out) const {
        const std::string& text = *static_cast<const std::string*>(fixed_);
        if (text.size() > kMaxScriptStringLength) [[unlikely]]
            return run.Fail("String too long");
        out += text;
        return true;
    }

    // Drops the node before a Load or Parse: an expression becomes empty, a statement keeps
    // its code.
    void ForgetNode() {
        node_.reset();
        fixed_ = nullptr;
        inert_ = false;
        if (!kStatement) kind_ = 0;
    }

    void CopyFrom(const ScriptHolder& other) {
        if (other.node_ && Self::Kinds().Built(other.kind_)) {
            std::unique_ptr<Node> copy = other.node_->Clone();  // before ours goes: self-copy
            node_ = std::move(copy);
            kind_ = other.kind_;
            NoteFixed();
        } else {
            ReleaseNode();
        }
    }

    mutable std::unique_ptr<Node> node_;  // mutable: a statement's Save fills in its default
    // What the holder reads without calling its node: a literal's value (int32_t or
    // std::string), or the condition (BoolFunction) that an If line tests.
    const void* fixed_ = nullptr;
    int32_t kind_ = 0;
    bool inert_ = false;  // a line whose instruction does nothing when run (End If, blank)
};
