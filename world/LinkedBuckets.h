#pragma once

// Indices kept in numbered buckets, each bucket a chain of its indices in the order they came.
// The chains are linked through one entry per index, so once the entries reach the highest
// index, adding an index, taking it out or moving it to another bucket asks for no memory. The
// objects by cell and the objects and monsters by name are kept this way.

#include <cstddef>
#include <cstdint>
#include <vector>

class LinkedBuckets {
  public:
    static constexpr int32_t kNone = -1;

    // The indices of one bucket, first come first.
    class Chain {
      public:
        class Iterator {
          public:
            Iterator(const LinkedBuckets* buckets, int32_t at) : buckets_(buckets), at_(at) {}
            int32_t operator*() const { return at_; }
            Iterator& operator++() {
                at_ = buckets_->links_[size_t(at_)].next;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return at_ != o.at_; }

          private:
            const LinkedBuckets* buckets_;
            int32_t at_;
        };
        Chain(const LinkedBuckets* buckets, int32_t first) : buckets_(buckets), first_(first) {}
        Iterator begin() const { return {buckets_, first_}; }
        Iterator end() const { return {buckets_, kNone}; }
        bool empty() const { return first_ == kNone; }

      private:
        const LinkedBuckets* buckets_;
        int32_t first_;
    };

    // `buckets` empty buckets and entries for the indices below `room`; a higher index gets its
    // entry when it is first added.
    void Reset(size_t buckets, size_t room);
    // Every bucket empty; the buckets and the entries stay.
    void Clear();
    // Appends the index to the bucket's chain. Nothing happens for a negative index, a bucket out
    // of range or an index already in a bucket.
    void Add(int32_t index, size_t bucket);
    // Takes the index out of the bucket's chain; nothing happens unless it is there.
    void Remove(int32_t index, size_t bucket);
    // The bucket's chain; empty for a bucket out of range.
    Chain At(size_t bucket) const;

  private:
    struct Ends {
        int32_t first = kNone;
        int32_t last = kNone;
    };
    struct Link {
        int32_t previous = kNone;
        int32_t next = kNone;
        int32_t bucket = kNone;  // the bucket's number while the index is in one
    };
    std::vector<Ends> buckets_;
    std::vector<Link> links_;
};
