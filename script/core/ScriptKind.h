#pragma once

// The one place that writes what every concrete kind of every family shares:
//
//   class Neg final : public ScriptKind<Neg, Value> {
//   public:
//       static constexpr uint32_t kTag = MakeTag("NegV");
//       Function operand;
//       template <class F> void Fields(F& f) { f.Member(operand); }
//       ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
//       std::string ToText() const override;
//       IntOutcome Eval(ScriptRun& run) const override;
//   };
//
// gives the kind its deep copy (Clone, through the copy constructor, so member holders copy
// their own nodes), its whole-result call made from its fast one (ScriptNodes.h), its record (Load
// and Save driven by the one field list) and its Reset (the members of a default-constructed node;
// the kept text stays). A kind whose stored record reads its members whatever its version (0 and
// below) sets kReadsFieldsAtAnyVersion; one with a `bool Valid() const` refuses a record whose
// fields it would not accept.

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "base/records/RecordFields.h"
#include "script/core/LeadBytes.h"
#include "script/core/ScriptNodes.h"

// Reads a node's record: tag, version (above the newest fails; below 0 ends the record
// successfully unless the kind reads its fields anyway), then the kind's fields.
template <class T>
bool LoadNodeRecord(T& node, std::istream& in) {
    int16_t version = 0;
    switch (ReadRecordHeader(in, T::kTag, T::kVersion, version)) {
        case RecordHeader::Failed:
            return false;
        case RecordHeader::Skipped:
            if (!T::kReadsFieldsAtAnyVersion) return true;
            version = 0;
            break;
        case RecordHeader::Read:
            break;
    }
    FieldReader reader(in, version);
    node.Fields(reader);
    if constexpr (requires { node.Valid(); }) {
        if (reader.Ok() && !node.Valid()) return false;  // a value no saved node can hold
    }
    return reader.Ok();
}

template <class Derived, class Base>
class ScriptKind : public FastBridge<Derived, Base> {
  public:
    static constexpr int16_t kVersion = 0;
    static constexpr bool kReadsFieldsAtAnyVersion = false;

    // A kind without members stores only its tag and version.
    template <class F>
    void Fields(F&) {}

    std::unique_ptr<Base> Clone() const override { return std::make_unique<Derived>(Self()); }
    bool Load(std::istream& in) override { return LoadNodeRecord(Self(), in); }
    bool Save(std::ostream& out) const override { return SaveRecord(Self(), out); }
    void Reset() override {
        KeptText kept = std::move(this->keptText);
        Self() = Derived();
        this->keptText = std::move(kept);
    }

  private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};
