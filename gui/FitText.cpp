#include "gui/FitText.h"

#include <allegro.h>

namespace gui {

namespace {
int WidthOf(FONT* font, char c) {
    const char one[2] = {c, '\0'};
    return text_length(font, one);
}
}  // namespace

std::string FitToWidth(FONT* font, const std::string& text, int width) {
    if (text_length(font, text.c_str()) <= width) return text;
    // The font's letters have no kerning: a beginning is as wide as its letters added up.
    const int room = width - text_length(font, kEllipsis);
    if (room < 0) return "";
    size_t kept = 0;
    for (int used = 0; kept < text.size(); ++kept) {
        used += WidthOf(font, text[kept]);
        if (used > room) break;
    }
    return text.substr(0, kept) + kEllipsis;
}

}  // namespace gui
