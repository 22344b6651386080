#pragma once

// Bounds how deeply script elements may nest while they are parsed or loaded, so that a
// deeply nested text or a damaged record fails cleanly instead of exhausting the stack. Every
// holder takes one guard for the length of its Parse or Load.

class NestingGuard {
  public:
    // Holders inside holders; real scripts nest a handful deep.
    static constexpr int kMaxDepth = 64;

    NestingGuard() : ok_(++depth_ <= kMaxDepth) {}
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    bool Ok() const { return ok_; }
    // How many guards are open: 0 outside every holder.
    static int Depth() { return depth_; }

  private:
    static thread_local int depth_;
    bool ok_;
};
