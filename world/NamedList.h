#pragma once

// What live objects and live monsters share: names unique within their list, found through 256
// buckets keyed by a hash of the name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/CellQuery.h"
#include "world/LinkedBuckets.h"

// The sum of the name's bytes taken as signed 8-bit values, low 8 bits kept: 0-255.
uint8_t NameHash(std::string_view name);

// For every hash value, the indices of the list's elements with a name of that hash, in the
// order they were added; each index in one bucket at a time.
class NameBuckets {
  public:
    static constexpr size_t kBuckets = 256;

    NameBuckets() { Reset(0); }
    // Empty buckets with an entry for every index below `room`: adding, removing and renaming
    // there asks for no memory.
    void Reset(size_t room) { buckets_.Reset(kBuckets, room); }
    void Clear() { buckets_.Clear(); }
    void Add(int32_t index, std::string_view name) { buckets_.Add(index, NameHash(name)); }
    // Takes the index out of the bucket of `name`.
    void Remove(int32_t index, std::string_view name) { buckets_.Remove(index, NameHash(name)); }
    LinkedBuckets::Chain Bucket(std::string_view name) const { return buckets_.At(NameHash(name)); }

  private:
    LinkedBuckets buckets_;
};

// The first element named `name` exactly: through the buckets, or in list order.
template <class T>
int32_t FindByName(const std::vector<T>& list, const NameBuckets& buckets, std::string_view name,
                   Search search) {
    if (search == Search::Indexed) {
        for (int32_t i : buckets.Bucket(name))
            if (i >= 0 && size_t(i) < list.size() && list[size_t(i)].name == name) return i;
        return -1;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int32_t(i);
    return -1;
}

// `prefix` + the element's name, or that followed by "_2", "_3"... until no element of the
// list has it.
template <class T>
std::string UniqueName(std::string_view prefix, const T& element, const std::vector<T>& list) {
    const std::string base = std::string(prefix) + element.name;
    auto taken = [&](const std::string& candidate) {
        for (const auto& e : list)
            if (e.name == candidate) return true;
        return false;
    };
    std::string candidate = base;
    for (int n = 2; taken(candidate); ++n) candidate = base + "_" + std::to_string(n);
    return candidate;
}
