#pragma once

// A line of text brought down to a width in pixels: what does not fit is cut off at its end and
// three dots stand in its place, so that a name read from a file, which may be of any length,
// stays inside the bar or field it is drawn in.

#include <string>

struct FONT;

namespace gui {

inline constexpr const char* kEllipsis = "...";

// `text` itself when it is at most `width` pixels wide in `font`; otherwise the longest
// beginning of it that fits together with the three dots after it, and the dots. Nothing when
// not even the dots fit.
std::string FitToWidth(FONT* font, const std::string& text, int width);

}  // namespace gui
