#include "world/NamedList.h"

#include <algorithm>

uint8_t NameHash(std::string_view name) {
    int32_t sum = 0;
    for (char c : name) sum += int8_t(c);
    return uint8_t(sum & 0xFF);
}

void NameBuckets::Clear() {
    for (auto& b : buckets_) b.clear();
}

void NameBuckets::Add(int32_t index, std::string_view name) {
    buckets_[NameHash(name)].push_back(index);
}

void NameBuckets::Remove(int32_t index, std::string_view name) {
    auto& b = buckets_[NameHash(name)];
    b.erase(std::remove(b.begin(), b.end(), index), b.end());
}

void NameBuckets::RemoveFrom(int32_t first) {
    for (auto& b : buckets_)
        b.erase(std::remove_if(b.begin(), b.end(), [first](int32_t i) { return i >= first; }),
                b.end());
}
