#include "screens/NameBars.h"

#include <allegro.h>

#include <algorithm>

#include "gui/FitText.h"
#include "gui/Picture.h"

namespace {
// The bar's sunken edge takes two pixels; two more keep the letters off it.
constexpr int kBarMargin = 4;

// The room left for the name in the bar's line.
int NameRoom(const NameBar& bar, FONT* font) {
    return LineRoom(bar) - text_length(font, NameLine(bar, "").c_str());
}
}  // namespace

FONT* HeadingFont() {
    FONT* large = gui::GraphicsFont(GraphicsEntry::FontLarge);
    return large != nullptr ? large : ::font;
}

std::string NameLine(const NameBar& bar, const std::string& name) {
    return bar.before + name + bar.after;
}

int LineRoom(const NameBar& bar) {
    const int left = kScreenCentreX - (bar.left + kBarMargin);
    const int right = bar.right - kBarMargin + 1 - kScreenCentreX;
    return 2 * std::min(left, right);
}

std::string FittedNameLine(const NameBar& bar, const std::string& name, FONT* font) {
    return NameLine(bar, gui::FitToWidth(font, name, NameRoom(bar, font)));
}

bool PlayerNameFits(const std::string& name, FONT* font) {
    if (name.size() > size_t(kPlayerNameMaxLength)) return false;
    const int width = text_length(font, name.c_str());
    return std::ranges::all_of(NameBars(),
                               [&](const NameBar& bar) { return width <= NameRoom(bar, font); });
}
