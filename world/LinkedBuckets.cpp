/*
 * Keeps each bucket as a doubly linked chain through the links_ entries, with buckets_ holding
 * each chain's ends; an entry's bucket field keeps an index in one chain at most.
 */
#include "world/LinkedBuckets.h"

#include <algorithm>

void LinkedBuckets::Reset(size_t buckets, size_t room) {
    buckets_.assign(buckets, Ends());
    links_.assign(room, Link());
}

void LinkedBuckets::Clear() {
    std::fill(buckets_.begin(), buckets_.end(), Ends());
    std::fill(links_.begin(), links_.end(), Link());
}

void LinkedBuckets::Add(int32_t index, size_t bucket) {
    if (index < 0 || bucket >= buckets_.size()) return;
    if (size_t(index) >= links_.size()) links_.resize(size_t(index) + 1);
    Link& link = links_[size_t(index)];
    if (link.bucket != kNone) return;
    Ends& ends = buckets_[bucket];
    link = Link{ends.last, kNone, int32_t(bucket)};
    (ends.last == kNone ? ends.first : links_[size_t(ends.last)].next) = index;
    ends.last = index;
}

void LinkedBuckets::Remove(int32_t index, size_t bucket) {
    if (index < 0 || size_t(index) >= links_.size() || bucket >= buckets_.size()) return;
    Link& link = links_[size_t(index)];
    // A wrong bucket number leaves the index where it is.
    if (link.bucket != int32_t(bucket)) return;
    Ends& ends = buckets_[bucket];
    (link.previous == kNone ? ends.first : links_[size_t(link.previous)].next) = link.next;
    (link.next == kNone ? ends.last : links_[size_t(link.next)].previous) = link.previous;
    // Clearing the entry lets the index be added again.
    link = Link();
}

LinkedBuckets::Chain LinkedBuckets::At(size_t bucket) const {
    return {this, bucket < buckets_.size() ? buckets_[bucket].first : kNone};
}
