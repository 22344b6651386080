// Reading the help mark-up and laying a page out line by line.
#include "help/PageLayout.h"

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "help/HelpPages.h"

namespace help {
namespace {

// All bits set in the 16-bit packing that ScreenColour uses, so white; text has this colour until
// a C command sets another.
constexpr int kWhite = 0xFFFF;
enum class Justify { Left, Right, Centre };

// Where each picture kind letter takes its picture from.
struct PictureKindRow {
    char letter;
    bool wholeImage;  // true: a datafile image with a palette; false: a cell picture by type
    ImageSource source;
    CellPicture cell;
    ElementKind kind;
};
// Searched by FindPictureKind with the letter that follows P. A letter not in this table gives
// nullptr, and Picture then drops the picture without noting it as refused.
constexpr PictureKindRow kPictureKinds[] = {
    {'R', true, ImageSource::Graphics, CellPicture::Object, ElementKind::Image},
    {'H', true, ImageSource::HelpPictures, CellPicture::Object, ElementKind::DatImage},
    {'T', true, ImageSource::TileSet, CellPicture::Object, ElementKind::TileImage},
    {'C', true, ImageSource::Character, CellPicture::Object, ElementKind::CharacterImage},
    {'O', false, ImageSource::Graphics, CellPicture::Object, ElementKind::ObjectPicture},
    {'F', false, ImageSource::Graphics, CellPicture::Floor, ElementKind::FloorPicture},
    {'S', false, ImageSource::Graphics, CellPicture::Surface, ElementKind::SurfacePicture},
};

const PictureKindRow* FindPictureKind(char letter) {
    for (const PictureKindRow& row : kPictureKinds)
        if (row.letter == letter) return &row;
    return nullptr;
}

// A line may end after a space or a '-', but not after a minus sign: a '-' that starts a word
// and stands before a digit stays with its number ("Pan -100").
bool BreaksAfter(const std::string& run, size_t i) {
    if (run[i] == ' ') return true;
    if (run[i] != '-') return false;
    const bool startsWord = i == 0 || run[i - 1] == ' ';
    const bool beforeDigit =
        i + 1 < run.size() && std::isdigit(static_cast<unsigned char>(run[i + 1]));
    // Only the sign of a number is held to it. "well-known" may break after its '-', and a '-'
    // followed by a space also breaks.
    return !(startsWord && beforeDigit);
}

// The 8-bit picture converted for the 16-bit screen through its palette.
OwnedBitmap ConvertPicture(const PaletteImage& picture) {
    BITMAP* source = const_cast<BITMAP*>(picture.image);
    OwnedBitmap bitmap(create_bitmap_ex(16, source->w, source->h));
    // A failed allocation returns the empty bitmap, and WholeImage then notes the picture as
    // refused.
    if (!bitmap) return bitmap;
    // Allegro converts 8-bit pixels through the selected palette during blit, so the palette is
    // selected only around the copy.
    select_palette(picture.palette);
    blit(source, bitmap.get(), 0, 0, 0, 0, source->w, source->h);
    unselect_palette();
    return bitmap;
}

// Used once: Run reads the mark-up a single time and moves its result out. Commands add elements
// to pending_ at offsets along the current line. A break closes a line, and Pass then justifies
// each closed line, centres its elements vertically and appends them to the result, moving y_
// down.
class Layouter {
  public:
    Layouter(std::string_view markup, const PageResources& resources)
        : m_(markup), r_(resources), font_(resources.Font(-1)) {
        // When the resources have no font at entry -1, the library's global font is used, so text
        // always has a font.
        if (!font_) font_ = ::font;
    }

    LaidOutPage Run() {
        // Characters that are not commands, such as stray digits, are skipped one at a time.
        while (pos_ < m_.size()) {
            if (!Command(m_[pos_])) {
                ++pos_;
                continue;
            }
            // The last command ended the mark-up, so a closing break flushes its line. If that
            // line holds no elements, PlaceLine adds no height.
            if (pos_ >= m_.size()) {
                EmitBreak();
                Pass();
            } else if (broke_) {
                Pass();
            }
        }
        // Stray characters after the last command must not keep its line from showing.
        if (!pending_.empty()) {
            EmitBreak();
            Pass();
        }
        out_.bottom = y_;
        return std::move(out_);
    }

  private:
    // Runs the command at pos_; false when the character is no command.
    bool Command(char c) {
        // Each case steps past its letter before the argument readers run, so they start at the
        // first argument.
        switch (c) {
            case 'T':
                ++pos_;
                Flow(TextToTilde());
                return true;
            case 'C':
                ++pos_;
                colour_ = ReadColour();
                return true;
            case 'B':
                ++pos_;
                Background();
                return true;
            case 'F':
                ++pos_;
                SetFont();
                return true;
            case 'J':
                ++pos_;
                Justification(Take());
                return true;
            case 'H':
                ++pos_;
                Rule();
                return true;
            case 'I':
            case 'i':
                ++pos_;
                // indent_ makes wrapped lines start at kIndent until the paragraph ends. Only 'i'
                // also moves the current position.
                indent_ = true;
                if (c == 'i') x_ += kIndent;
                return true;
            case 'L':
            case 'S':
                ++pos_;
                Link(c == 'S');
                return true;
            case 'P':
                ++pos_;
                Picture();
                return true;
            default:
                return false;
        }
    }

    // The '\0' returned at the end of the mark-up matches no command or option letter, so a
    // cut-off command changes nothing.
    char Take() { return pos_ < m_.size() ? m_[pos_++] : '\0'; }
    int32_t Number() { return ReadNumber(m_, pos_); }
    std::string TextToTilde() {
        const size_t tilde = m_.find('~', pos_);
        const size_t end = tilde == std::string_view::npos ? m_.size() : tilde;
        std::string text(m_.substr(pos_, end - pos_));
        // Without a '~', the text runs to the end of the mark-up.
        pos_ = tilde == std::string_view::npos ? m_.size() : tilde + 1;
        return text;
    }
    int ReadColour() {
        const int red = Number(), green = Number(), blue = Number();
        return ScreenColour(red, green, blue);
    }
    void Refuse(const std::string& what) { out_.refused.push_back(what); }

    void Background() {
        const char letter = Take();
        if (letter == 'C') background_ = ReadColour();
        // Letters other than C and T leave the background unchanged and read no number.
        if (letter == 'T') background_ = -1;
    }

    void SetFont() {
        const char letter = Take();
        if (letter != 'N' && letter != 'A') return;
        const int entry = Number();
        FONT* chosen = r_.Font(entry);
        // Entry -1 falls back to the library font, as in the constructor. Any other missing entry
        // is noted and the current font is kept.
        if (!chosen && entry == -1) chosen = ::font;
        if (!chosen) return Refuse("font " + std::to_string(entry));
        font_ = chosen;
        // 'A' makes TextColour give -1 instead of colour_ for text set in this font.
        ownColour_ = letter == 'A';
    }

    void Justification(char letter) {
        if (letter == 'L') justify_ = Justify::Left;
        if (letter == 'R') justify_ = Justify::Right;
        if (letter == 'C') justify_ = Justify::Centre;
    }

    int TextColour() const { return ownColour_ ? -1 : colour_; }
    // The test is strict: with x_ at 0, a width of 384 fits and 385 does not.
    bool Fits(int width) const { return x_ + width < kPageWidth; }
    bool Fits(const std::string& run) const { return Fits(text_length(font_, run.c_str())); }

    void EmitBreak() {
        pending_.push_back(std::make_unique<HelpLineBreak>());
        broke_ = true;
    }
    void Wrap() {
        EmitBreak();
        x_ = indent_ ? kIndent : 0;
    }
    // Something has been put on the line being collected.
    bool LineHasContent() const {
        return !pending_.empty() && pending_.back()->Kind() != ElementKind::LineBreak;
    }
    void Add(std::unique_ptr<HelpElement> element) {
        // The offset is relative to the start of the line; PlaceLine adds the justified origin
        // later.
        element->SetOffset(x_);
        x_ += element->Width();
        pending_.push_back(std::move(element));
    }
    void AddText(const std::string& text) {
        Add(std::make_unique<HelpText>(text, font_, TextColour(), background_));
    }

    void Flow(const std::string& text) {
        size_t start = 0;
        while (start < text.size()) {
            const size_t newline = text.find('\n', start);
            const bool ended = newline != std::string::npos;
            const size_t end = ended ? newline : text.size();
            // ended tells Paragraph that a newline followed this piece: "ab\ncd" gives ("ab",
            // true) and then ("cd", false).
            Paragraph(std::string_view(text).substr(start, end - start), ended);
            start = ended ? newline + 1 : text.size();
        }
    }

    void Paragraph(std::string_view p, bool ended) {
        std::string run;
        size_t i = 0;
        while (i < p.size()) {
            // A space that opens a paragraph at the left edge is dropped. With an indent, x_ is
            // kIndent, so the space is kept.
            if (i == 0 && p[0] == ' ' && x_ == 0 && run.empty()) {
                ++i;
                continue;
            }
            run += p[i++];
            // BreakRun receives the index in p where the run starts and returns the index to read
            // next. That index may re-read part of the run on the new line.
            if (!Fits(run)) i = BreakRun(run, i - run.size());
        }
        // An empty paragraph that ends in a newline still gets a space, so a blank line keeps the
        // font's height.
        if (run.empty() && ended) run.push_back(' ');
        if (!run.empty()) AddText(run);
        if (ended) {
            indent_ = false;
            EmitBreak();
            // The next line starts at 0, not kIndent, because the indent ended with the paragraph.
            x_ = 0;
        }
    }

    // Ends the line inside a run that no longer fits; returns where reading goes on.
    size_t BreakRun(std::string& run, size_t runStart) {
        size_t keep = run.size() - 1;
        while (keep > 0 && !(Fits(run.substr(0, keep)) && BreaksAfter(run, keep - 1))) --keep;
        // There is no break point, but the line already holds something. The run is read again
        // from its start on a fresh line, where it may fit.
        if (keep == 0 && (LineHasContent() || x_ > (indent_ ? kIndent : 0))) {
            // The whole run goes to the next line.
            run.clear();
            Wrap();
            return runStart;
        }
        if (keep == 0) {
            // Wider than the page with nowhere to break: cut it where the line is full.
            keep = run.size() - 1;
            while (keep > 1 && !Fits(run.substr(0, keep))) --keep;
            // At least one character is placed, even one wider than the page, so reading always
            // advances. A run that cannot break wraps at most once and is then cut.
            keep = std::max<size_t>(keep, 1);
        }
        std::string line = run.substr(0, keep);
        // The space the line breaks at is not drawn; a '-' stays. Reading then resumes after the
        // kept prefix, at the 'w' of "wor".
        if (line.back() == ' ') line.pop_back();
        if (!line.empty()) AddText(line);
        run.clear();
        Wrap();
        return runStart + keep;
    }

    void Rule() {
        EmitBreak();
        x_ = 0;
        // The rule sits alone on its own line, between two breaks.
        Add(std::make_unique<HelpRule>());
        EmitBreak();
        x_ = 0;
    }

    void Link(bool sound) {
        const int32_t n = Number();
        std::string text = TextToTilde();
        // The text is read even for a refused link, so reading continues after its '~'. A page
        // target must lie in [0, HelpPageCount).
        if (sound ? !r_.HasSound(n) : (n < 0 || n >= HelpPageCount))
            return Refuse((sound ? "sound " : "page ") + std::to_string(n));
        auto link = std::make_unique<HelpLink>(std::move(text), font_, TextColour(), background_,
                                               sound ? n + kSoundLinkBit : n);
        // A link is never split. If it does not fit, it moves whole to a new line.
        if (!Fits(link->Width())) Wrap();
        Add(std::move(link));
    }

    void Picture() {
        const PictureKindRow* row = FindPictureKind(Take());
        const int32_t entry = Number();
        int32_t palette = 0;
        if (row && row->wholeImage) palette = Number();
        // All arguments are read before the kind is checked, so an unknown letter still consumes
        // them. "PO12.CM" is object type 21, taking room and masked; any other letters in the last
        // two places mean no room and not masked.
        const bool takesRoom = Take() == 'C';
        const bool masked = Take() == 'M';
        if (!row) return;
        std::unique_ptr<HelpElement> picture =
            row->wholeImage ? WholeImage(*row, entry, palette, takesRoom, masked)
                            : CellImage(*row, entry, takesRoom, masked);
        if (!picture) return;
        if (!Fits(picture->Width())) Wrap();
        Add(std::move(picture));
    }

    std::unique_ptr<HelpElement> WholeImage(const PictureKindRow& row, int entry, int palette,
                                            bool takesRoom, bool masked) {
        const PaletteImage image = r_.Image(row.source, entry, palette);
        OwnedBitmap bitmap = image.image && image.palette ? ConvertPicture(image) : nullptr;
        if (!bitmap) {
            Refuse(std::string("picture ") + row.letter + std::to_string(entry) + "." +
                   std::to_string(palette));
            return nullptr;
        }
        // A picture that takes no room has width 0: x_ does not move, and whatever follows starts
        // at the same place.
        const int width = takesRoom ? bitmap->w : 0;
        return std::make_unique<HelpBitmapPicture>(row.kind, std::move(bitmap), width, masked);
    }

    std::unique_ptr<HelpElement> CellImage(const PictureKindRow& row, int type, bool takesRoom,
                                           bool masked) {
        if (!r_.HasType(row.cell, type)) {
            Refuse(std::string("type ") + row.letter + std::to_string(type));
            return nullptr;
        }
        const int size = r_.CellSize(row.cell);
        return std::make_unique<HelpCellPicture>(row.cell, type, size, takesRoom ? size : 0,
                                                 masked);
    }

    // Places every completed line of the pending list.
    void Pass() {
        // Cleared first, so Run passes again only after a new break.
        broke_ = false;
        size_t start = 0;
        for (size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i]->Kind() != ElementKind::LineBreak) continue;
            PlaceLine(start, i);
            start = i + 1;
        }
        // Placed lines and their breaks are removed. Any unclosed tail moves to the front.
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(start));
    }

    int Origin(int width) const {
        switch (justify_) {
            case Justify::Right:
                return kPageLeft + kPageWidth - 1 - width;
            case Justify::Centre:
                return kPageLeft + (kPageWidth - width) / 2;
            case Justify::Left:
                break;
        }
        return kPageLeft;
    }

    void PlaceLine(size_t first, size_t end) {
        int width = 0, height = 0;
        for (size_t i = first; i < end; ++i) {
            width += pending_[i]->Width();
            height = std::max(height, pending_[i]->Height());
        }
        const int origin = Origin(width);
        for (size_t i = first; i < end; ++i) {
            HelpElement& e = *pending_[i];
            // Each element is centred in the height of the tallest: an 8-pixel element in a
            // 16-pixel line sits 4 pixels lower.
            e.Place(e.Offset() + origin, y_ + (height - e.Height()) / 2);
            // Links are recorded after they are placed, so out_.links follows layout order.
            if (e.Kind() == ElementKind::Link) AddLink(static_cast<const HelpLink&>(e));
            out_.elements.push_back(std::move(pending_[i]));
        }
        // A line with no elements, such as two breaks in a row, has height 0 and moves nothing.
        y_ += height;
    }

    void AddLink(const HelpLink& link) {
        const int32_t target = link.Target();
        const bool sound = (target & kSoundLinkBit) != 0;
        const std::string name =
            sound ? r_.SoundName(target & ~kSoundLinkBit) : HelpPages()[target].title;
        out_.links.push_back({target, link.Area(), (sound ? "Play \"" : "Go to \"") + name + "\""});
    }

    // This is a view, so the mark-up must outlive the Layouter, as it does within LayoutPage.
    std::string_view m_;
    const PageResources& r_;
    size_t pos_ = 0;
    FONT* font_;
    int colour_ = kWhite;
    bool ownColour_ = false;
    int background_ = -1;
    Justify justify_ = Justify::Left;
    bool indent_ = false;
    // x_ is the position along the current line before justification; y_ is the top of the next
    // line to place.
    int x_ = 0;
    int y_ = kPageTop;
    // Holds the elements and breaks of lines not yet placed. Breaks are never moved to out_.
    std::vector<std::unique_ptr<HelpElement>> pending_;
    // Set when a break has been emitted since the last Pass.
    bool broke_ = false;
    LaidOutPage out_;
};

}  // namespace

int32_t ReadNumber(std::string_view markup, size_t& pos) {
    int64_t value = 0, place = 1;
    // A minus is recognised only before the first digit, and it makes every place value negative.
    if (pos < markup.size() && markup[pos] == '-') {
        place = -1;
        ++pos;
    }
    // Digits run least significant first, up to '.': "552." is 5 + 50 + 200 = 255, and "-01." is
    // -10.
    for (; pos < markup.size() && markup[pos] != '.'; ++pos) {
        // Digits past the tenth cannot change a 32-bit number any more.
        if (place > 10'000'000'000LL || place < -10'000'000'000LL) continue;
        value += (markup[pos] - '0') * place;
        place *= 10;
    }
    // Steps past the '.'; if there is none, pos stays at the end.
    if (pos < markup.size()) ++pos;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The library's own 16-bit layout: red and blue keep their top 5 bits, green its top 6.
int ScreenColour(int r, int g, int b) {
    // Each channel is clamped before packing, so 300 counts as 255 and -5 as 0.
    auto channel = [](int v) { return std::clamp(v, 0, 255); };
    return makecol16(channel(r), channel(g), channel(b));
}

LaidOutPage LayoutPage(std::string_view markup, const PageResources& resources) {
    return Layouter(markup, resources).Run();
}

}  // namespace help
