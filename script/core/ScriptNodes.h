#pragma once

// The node bases of the four families: instructions (ScriptInstruction), numeric expressions
// (Value), conditions (BoolValue) and string expressions (StringValue). A node keeps the text
// left over after the construct it parsed (lower-cased, never stored), can restore its members'
// defaults (Reset) and copies itself deeply (Clone, generated once by ScriptKind<>).

#include <memory>
#include <string>

#include "script/core/ScriptElement.h"

class ScriptNode : public ScriptElement {
  public:
    // What was left of the source line after this node's construct; set by a successful Parse.
    std::string keptText;

    // Restores the members' defaults (the kept text stays).
    virtual void Reset() {}
};

// The base of one family's nodes: adds the deep copy that the family's holder uses.
template <class FamilyBase>
class FamilyNode : public ScriptNode {
  public:
    virtual std::unique_ptr<FamilyBase> Clone() const = 0;
};

class ScriptInstruction : public FamilyNode<ScriptInstruction> {};

// The bases of the expression families: kinds override Evaluate; Execute forwards to it.
template <class FamilyBase>
class ExpressionNode : public FamilyNode<FamilyBase> {
  public:
    virtual ScriptResult Evaluate(const ScriptContext& context) const {
        return ScriptExecutable::Execute(context);
    }
    ScriptResult Execute(const ScriptContext& context) const final { return Evaluate(context); }
};

class Value : public ExpressionNode<Value> {};
class BoolValue : public ExpressionNode<BoolValue> {};
class StringValue : public ExpressionNode<StringValue> {};
