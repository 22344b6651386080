#pragma once

// The player's three pockets: the live-object index held in each (-1 when empty) and the
// selected pocket. A held object is carried and invisible; an object on the map the reverse.
// Stored as "Inve" version 0.

#include <array>
#include <cstdint>

#include "base/records/RecordFields.h"
#include "base/records/Storable.h"

inline constexpr int32_t kPocketCount = 3;

class CarriedObjects : public Storable {
  public:
    static constexpr uint32_t kTag = MakeTag("Inve");
    static constexpr int16_t kVersion = 0;

    CarriedObjects() = default;
    CarriedObjects(const CarriedObjects&) = default;
    CarriedObjects& operator=(const CarriedObjects&) = default;
    virtual ~CarriedObjects() = default;

    bool Load(std::istream& in) override { return LoadRecord(*this, in); }
    bool Save(std::ostream& out) const override { return SaveRecord(*this, out); }

    void Clear();
    // Puts live object `o` into the first empty pocket and selects it; false when all are full.
    bool Take(int32_t o);
    static bool IsCarried(int32_t o);
    // The object of pocket n lies on the map again (at the cell it keeps); the pocket empties.
    void DropSlot(int32_t n);
    int32_t& Slot(int32_t n) { return slots[size_t(n)]; }
    int32_t Slot(int32_t n) const { return slots[size_t(n)]; }
    // The object in the selected pocket, or -1.
    int32_t Selected() const { return slots[size_t(selected)]; }
    // The first pocket holding `o`, or -1.
    int32_t PocketOf(int32_t o) const;

    // The end-of-tick destruction of live object `o`: pockets holding it empty, pockets holding
    // a later object follow the list down by one.
    void ForgetObject(int32_t o);

    std::array<int32_t, kPocketCount> slots = {-1, -1, -1};
    int32_t selected = 0;

    template <class F>
    void Fields(F& f) {
        f.I32(selected).Require(selected >= 0 && selected < kPocketCount);
        for (auto& s : slots) f.I32(s);
    }
};
