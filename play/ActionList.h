#pragma once

// The list the action queue keeps its actions in: appended at the back, taken from the front,
// in storage that is kept and reused, so a steady game queues and plays its sounds and slides
// without asking for memory again.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class ActionList {
  public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    bool empty() const { return head_ == items_.size(); }
    size_t size() const { return items_.size() - head_; }
    T& front() { return items_[head_]; }
    const T& front() const { return items_[head_]; }
    T& operator[](size_t i) { return items_[head_ + i]; }
    const T& operator[](size_t i) const { return items_[head_ + i]; }
    iterator begin() { return items_.begin() + std::ptrdiff_t(head_); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin() + std::ptrdiff_t(head_); }
    const_iterator end() const { return items_.end(); }

    void push_back(const T& item) {
        // Room taken by actions already played is used again before the storage grows.
        if (head_ > 0 && items_.size() == items_.capacity()) Compact();
        items_.push_back(item);
    }
    void pop_front() {
        if (++head_ == items_.size()) clear();
    }
    void clear() {
        items_.clear();
        head_ = 0;
    }
    void reserve(size_t n) { items_.reserve(n); }
    // Removes every action that `doomed` picks, keeping the order of the rest.
    template <class Predicate>
    void EraseIf(Predicate doomed) {
        Compact();
        std::erase_if(items_, doomed);
    }

  private:
    void Compact() {
        items_.erase(items_.begin(), items_.begin() + std::ptrdiff_t(head_));
        head_ = 0;
    }

    std::vector<T> items_;
    size_t head_ = 0;
};
