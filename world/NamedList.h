#pragma once

// What live objects and live monsters share: names unique within their list, found through 256
// buckets keyed by a hash of the name.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/CellQuery.h"

// The sum of the name's bytes taken as signed 8-bit values, low 8 bits kept: 0-255.
uint8_t NameHash(std::string_view name);

// For every hash value, the indices of the list's elements with a name of that hash, in the
// order they were added.
class NameBuckets {
  public:
    void Clear();
    void Add(int32_t index, std::string_view name);
    // Removes every occurrence of the index from the bucket of `name`.
    void Remove(int32_t index, std::string_view name);
    // Removes every index from `first` on, whatever its name.
    void RemoveFrom(int32_t first);
    const std::vector<int32_t>& Bucket(std::string_view name) const {
        return buckets_[NameHash(name)];
    }

  private:
    std::array<std::vector<int32_t>, 256> buckets_;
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
