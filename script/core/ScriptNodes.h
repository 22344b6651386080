#pragma once

// The node bases of the four families: instructions (ScriptInstruction), numeric expressions
// (Value), conditions (BoolValue) and string expressions (StringValue). A node keeps where the
// text left over after its construct began (KeptText.h, never stored), can restore its
// members' defaults (Reset) and copies itself deeply (Clone, generated once by ScriptKind<>).
//
// Running a node takes the fast path of ScriptRun.h:
//   numbers, conditions  IntOutcome Eval(ScriptRun& run) const
//   strings              bool Append(ScriptRun& run, std::string& out) const
//   instructions         IntOutcome Exec(ScriptRun& run) const
// The whole-result calls (Evaluate, Execute giving a ScriptResult) stay for tools and tests:
// for a kind that writes the fast call they run it, and a node that writes only the
// whole-result call is reached from the fast path through it.

#include <memory>
#include <string>
#include <type_traits>

#include "script/core/KeptText.h"
#include "script/core/ScriptElement.h"
#include "script/core/ScriptRun.h"

class ScriptNode : public ScriptElement {
  public:
    // What was left of the source line after this node's construct; set by a successful Parse.
    [[no_unique_address]] KeptText keptText;

    // Restores the members' defaults (the kept text stays).
    virtual void Reset() {}
};

// The base of one family's nodes: adds the deep copy that the family's holder uses.
template <class FamilyBase>
class FamilyNode : public ScriptNode {
  public:
    virtual std::unique_ptr<FamilyBase> Clone() const = 0;
};

template <class Node>
class HolderCall;
class BoolValue;

class ScriptInstruction : public FamilyNode<ScriptInstruction> {
  public:
    // Runs the instruction: If gives its condition (1 or 0), the others 0.
    virtual IntOutcome Exec(ScriptRun& run) const { return run.OutcomeOf(Execute(run.context)); }
    // Exec as a plain function, as ExpressionNode::FastEntry.
    using Entry = IntOutcome (*)(const void* node, ScriptRun& run);
    virtual Entry FastEntry() const {
        return [](const void* node, ScriptRun& run) {
            return static_cast<const ScriptInstruction*>(node)->Exec(run);
        };
    }
    // True for an instruction that does nothing when run (a marker, the blank line): its line
    // skips the call.
    virtual bool Inert() const { return false; }
    // An If: the condition it tests (ScriptHolder.h), which the script then evaluates itself.
    virtual const HolderCall<BoolValue>* Test() const { return nullptr; }
};

// A call that answers a number or condition from the run and a form alone
// (ExpressionNode::AloneEntry).
struct AloneCall {
    using Answer = IntOutcome (*)(ScriptRun& run, int32_t form);
    Answer answer = nullptr;
    int32_t form = 0;
};

// Numbers and conditions: kinds override Eval; Evaluate and Execute give the whole result.
template <class FamilyBase>
class ExpressionNode : public FamilyNode<FamilyBase> {
  public:
    virtual IntOutcome Eval(ScriptRun& run) const { return run.OutcomeOf(Evaluate(run.context)); }
    // Eval as a plain function, which a holder keeps beside its node and calls without going
    // through the node's table (the node's own line of memory is then not waited for before
    // the call can start). Each kind gives its own (ScriptKind<>).
    // `node` is the FamilyBase.
    using Entry = IntOutcome (*)(const void* node, ScriptRun& run);
    virtual Entry FastEntry() const {
        return [](const void* node, ScriptRun& run) {
            return static_cast<const FamilyBase*>(node)->Eval(run);
        };
    }
    // A literal: where it keeps its value, which the holder then reads itself.
    virtual const int32_t* FixedInt() const { return nullptr; }
    // A node whose whole state is its kind and one small number, its form (a reading of the
    // running owner, or of one named by This): the call that answers it from the run and the
    // form alone, which a compact line makes without the node. The node is made again from its
    // kind, then SetAloneForm. Others: no call.
    virtual AloneCall AloneEntry() const { return {}; }
    virtual bool SetAloneForm(int32_t) { return false; }
    // A literal that can be made again from its value alone takes it here and says true; a
    // number holder then keeps the value without the node (ScriptHolder.h).
    virtual bool SetFixedInt(int32_t) { return false; }
    virtual ScriptResult Evaluate(const ScriptContext& context) const {
        return ScriptElement::Execute(context);
    }
    ScriptResult Execute(const ScriptContext& context) const final { return Evaluate(context); }
};

class Value : public ExpressionNode<Value> {};
class BoolValue : public ExpressionNode<BoolValue> {};

// Strings: kinds override Append, which adds the value to `out` (bytes before it are the
// caller's and stay); on failure what `out` holds past its old end is of no use.
class StringValue : public FamilyNode<StringValue> {
  public:
    // A literal: where it keeps its value, which the holder then reads itself.
    virtual const std::string* FixedText() const { return nullptr; }
    virtual bool Append(ScriptRun& run, std::string& out) const {
        ScriptResult whole = Evaluate(run.context);
        if (whole.status) return run.Adopt(std::move(whole));
        out += whole.text;
        return true;
    }
    virtual ScriptResult Evaluate(const ScriptContext& context) const {
        return ScriptElement::Execute(context);
    }
    ScriptResult Execute(const ScriptContext& context) const final { return Evaluate(context); }
};

// The whole-result call of a kind, made from its fast call when it writes one.
template <class Derived, class Base>
class FastBridge : public Base {
  public:
    typename Base::Entry FastEntry() const override {
        return [](const void* node, ScriptRun& run) {
            return static_cast<const Derived*>(static_cast<const Base*>(node))->Derived::Eval(run);
        };
    }
    ScriptResult Evaluate(const ScriptContext& context) const override {
        if constexpr (!std::is_same_v<decltype(&Derived::Eval), decltype(&Base::Eval)>) {
            ScriptRun run(context);
            return run.ResultOf(this->Eval(run));
        } else {
            return Base::Evaluate(context);
        }
    }
};

template <class Derived>
class FastBridge<Derived, StringValue> : public StringValue {
  public:
    ScriptResult Evaluate(const ScriptContext& context) const override {
        if constexpr (!std::is_same_v<decltype(&Derived::Append), decltype(&StringValue::Append)>) {
            ScriptRun run(context);
            std::string text;
            if (!this->Append(run, text)) return std::move(run.Failure());
            return MakeStringResult(0, std::move(text));
        } else {
            return StringValue::Evaluate(context);
        }
    }
};

template <class Derived>
class FastBridge<Derived, ScriptInstruction> : public ScriptInstruction {
  public:
    Entry FastEntry() const override {
        return [](const void* node, ScriptRun& run) {
            return static_cast<const Derived*>(static_cast<const ScriptInstruction*>(node))
                ->Derived::Exec(run);
        };
    }
    ScriptResult Execute(const ScriptContext& context) const override {
        if constexpr (!std::is_same_v<decltype(&Derived::Exec),
                                      decltype(&ScriptInstruction::Exec)>) {
            ScriptRun run(context);
            return run.ResultOf(this->Exec(run));
        } else {
            return ScriptInstruction::Execute(context);
        }
    }
};
