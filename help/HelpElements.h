#pragma once

// The parts of a laid-out help page: texts, link boxes, pictures of several sources, rules and
// the line breaks the layout consumes. While its line is being collected an element knows its
// offset in the line and its size; once the line is placed it has its screen rectangle. Each
// draws itself onto the page it is given.

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "help/PageResources.h"
#include "platform/OwnedBitmap.h"

namespace help {

enum class ElementKind : int {
    Element = 0,
    Text = 1,
    Link = 2,
    Image = 3,
    DatImage = 4,
    ObjectPicture = 5,
    FloorPicture = 6,
    SurfacePicture = 7,
    TileImage = 8,
    CharacterImage = 9,
    Rule = 10,
    LineBreak = 11,
};

// A link to a sound carries this bit on top of the sound's number.
inline constexpr int32_t kSoundLinkBit = 1 << 30;

class HelpElement {
  public:
    HelpElement(int width, int height) : width_(width), height_(height) {}
    virtual ~HelpElement() = default;
    virtual ElementKind Kind() const = 0;
    virtual void Draw(BITMAP* page, const PageResources& resources) const = 0;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Offset() const { return offset_; }
    void SetOffset(int x) { offset_ = x; }
    // The screen rectangle once the line is placed.
    const Rect& Area() const { return area_; }
    void Place(int left, int top) { area_ = Rect(left, top, left + width_ - 1, top + height_ - 1); }

  private:
    int width_, height_;
    int offset_ = 0;
    Rect area_;
};

class HelpText : public HelpElement {
  public:
    // colour -1: the font's own colours; background -1: transparent.
    HelpText(std::string text, FONT* font, int colour, int background);
    ElementKind Kind() const override { return ElementKind::Text; }
    void Draw(BITMAP* page, const PageResources& resources) const override;

    const std::string& Text() const { return text_; }
    FONT* Font() const { return font_; }
    int Colour() const { return colour_; }
    int Background() const { return background_; }

  protected:
    HelpText(std::string text, FONT* font, int colour, int background, int width, int height);

  private:
    std::string text_;
    FONT* font_;
    int colour_, background_;
};

// A boxed text that goes to a page, or plays a sound (target with kSoundLinkBit).
class HelpLink : public HelpText {
  public:
    HelpLink(std::string text, FONT* font, int colour, int background, int32_t target);
    ElementKind Kind() const override { return ElementKind::Link; }
    void Draw(BITMAP* page, const PageResources& resources) const override;
    int32_t Target() const { return target_; }

  private:
    int32_t target_;
};

// A whole picture from a datafile, converted for the screen when the page is laid out.
class HelpBitmapPicture : public HelpElement {
  public:
    HelpBitmapPicture(ElementKind kind, OwnedBitmap bitmap, int width, bool masked);
    ElementKind Kind() const override { return kind_; }
    void Draw(BITMAP* page, const PageResources& resources) const override;
    bool Masked() const { return masked_; }

  private:
    ElementKind kind_;
    OwnedBitmap bitmap_;
    bool masked_;
};

// An object, floor or surface type as the level view draws it, animated.
class HelpCellPicture : public HelpElement {
  public:
    HelpCellPicture(CellPicture picture, int type, int size, int width, bool masked);
    ElementKind Kind() const override;
    void Draw(BITMAP* page, const PageResources& resources) const override;
    int Type() const { return type_; }

  private:
    CellPicture picture_;
    int type_;
    bool masked_;
};

class HelpRule : public HelpElement {
  public:
    HelpRule() : HelpElement(384, 3) {}
    ElementKind Kind() const override { return ElementKind::Rule; }
    void Draw(BITMAP* page, const PageResources& resources) const override;
};

class HelpLineBreak : public HelpElement {
  public:
    HelpLineBreak() : HelpElement(0, 0) {}
    ElementKind Kind() const override { return ElementKind::LineBreak; }
    void Draw(BITMAP*, const PageResources&) const override {}
};

}  // namespace help
