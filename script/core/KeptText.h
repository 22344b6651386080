#pragma once

// What a node keeps of the source line after its construct: the position where that rest
// begins in the text the node was parsed from, and, for a node parsed outermost (by a line's
// holder or on its own), the rest itself, lower-cased, which a line prints after its
// instruction. Nodes nested inside others keep only the position, so parsing a line copies
// its rest once, not once a node, and a line with nothing after its construct copies nothing.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

class KeptText {
  public:
    KeptText() = default;
    KeptText(const KeptText& other)
        : text_(other.text_ ? std::make_unique<std::string>(*other.text_) : nullptr),
          at_(other.at_) {}
    KeptText(KeptText&&) noexcept = default;
    KeptText& operator=(const KeptText& other) {
        if (this != &other) *this = KeptText(other);
        return *this;
    }
    KeptText& operator=(KeptText&&) noexcept = default;
    ~KeptText() = default;

    // Keeps what follows position `at` of `text` (the rest's copy only when parsed outermost).
    void Keep(std::string_view text, size_t at);
    void clear() {
        text_.reset();
        at_ = 0;
    }

    // Where the rest began in the parsed text.
    int32_t Position() const { return at_; }
    // The rest, lower-cased; empty for a nested node.
    std::string_view View() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    operator std::string_view() const { return View(); }  // NOLINT: reads like the text

    friend bool operator==(const KeptText& kept, std::string_view text) {
        return kept.View() == text;
    }
    friend std::string operator+(std::string before, const KeptText& kept) {
        return before.append(kept.View());
    }
    friend std::ostream& operator<<(std::ostream& out, const KeptText& kept) {
        return out << kept.View();
    }

  private:
    std::unique_ptr<std::string> text_;
    int32_t at_ = 0;
};
