#pragma once

// The compact form of the lines that store a number in a script variable: GV(n)=value, and
// OV(n)=value and MV(n)=value of the script's own object or monster. A line is a run of
// 32-bit words, its number expressions in prefix order:
//   word         the element (low byte), its variant (next byte: the operator, or which
//                reading or assignment), its holder's kind code (high half)
//   literal      the word, then the value
//   operator     the word, then its operands
//   reading      the word, then the variable number
//   assignment   the word, then the variable number, then the value
//   side         the word, then an index into the holders kept whole (an expression of any
//                other kind, which runs as its tree)
// Each element runs through the pieces that its kind runs with (BinaryOperator::Apply, the
// reading's ReadAt, the assignment's CheckNumber and Store), so the kinds still say what a
// line does and what its failures say.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "script/core/CompiledLines.h"
#include "script/numeric/Function.h"

class NumberLines final : public CompiledLines {
  public:
    // Takes over the lines that have this form; false when none has.
    bool Take(std::vector<Command>& lines);

    int32_t Code(size_t index) const override;
    IntOutcome Exec(size_t index, ScriptRun& run) const override;
    void Restore(size_t index, Command& line) const override;
    std::unique_ptr<CompiledLines> Clone() const override;

  private:
    enum class Op : uint8_t { Literal, Binary, Unary, Reading, Side, Assign };

    static uint32_t Word(Op op, int32_t variant, int32_t kind) {
        return uint32_t(op) | uint32_t(variant) << 8 | uint32_t(kind) << 16;
    }
    static Op OpOf(uint32_t word) { return Op(word & 0xFF); }
    static int32_t VariantOf(uint32_t word) { return int32_t(word >> 8 & 0xFF); }
    static int32_t KindOf(uint32_t word) { return int32_t(word >> 16); }

    // Writing: a line that has the form, and a number holder (kept whole when it has none).
    template <class Kind>
    bool TakeAssignment(Command& line, int32_t variant);
    void Put(Function& holder);
    template <class Kind>
    bool PutReading(Value& node, int32_t kind, int32_t variant);
    void PutSide(Function& holder);

    // Running.
    IntOutcome Number(const uint32_t*& at, ScriptRun& run) const;
    IntOutcome Read(uint32_t word, const uint32_t*& at, ScriptRun& run) const;
    template <class Kind>
    IntOutcome ReadAs(const uint32_t*& at, ScriptRun& run) const;
    template <class Kind>
    IntOutcome Assign(const uint32_t* at, ScriptRun& run) const;

    // Making the tree again.
    void RestoreNumber(const uint32_t*& at, Function& holder) const;
    template <class Kind>
    void RestoreReading(const uint32_t*& at, Function& holder, int32_t kind) const;
    template <class Kind>
    void RestoreAssignment(const uint32_t* at, Command& line, int32_t code) const;

    std::vector<uint32_t> words_;
    std::vector<Function> sides_;
};
