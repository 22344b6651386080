/*
 * Reads an uncompressed 24-bit BMP into a top-down picture of 0xRRGGBB pixels and shows it in a
 * borderless X11 window centred on the screen. ShowSplash reads the file first, then gives up when
 * the library runs headless or DISPLAY is unset. The single SplashWindow, a function-local static,
 * opens its own display connection, copies the picture into a server pixmap and makes that pixmap
 * the window background. Close releases the window, the pixmap and the connection, and is called
 * by Open and by the destructor, so a second Open replaces the first splash.
 */
#include "platform/Splash.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdlib>

#include "platform/Headless.h"
#include "platform/RegularFile.h"

namespace {

// Reads `count` bytes from `at` as a little-endian number by walking from the last byte to the
// first; bytes 36 00 00 00 give 54. It checks no bounds, so callers check the size first.
uint32_t Little(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | uint8_t(bytes[at + size_t(i)]);
    return value;
}

// A colour component (0-255) placed in the bits of a TrueColor visual's mask.
unsigned long Component(uint32_t value, unsigned long mask) {
    // A visual with no bits for this component gets nothing of it.
    if (mask == 0) return 0;
    // Scales 0-255 to the mask's range with rounding, then shifts it into place: for mask 0xF800,
    // shift is 11 and top is 31, so 255 gives 31 and 128 gives (3968 + 127) / 255 = 16.
    const int shift = std::countr_zero(mask);
    const unsigned long top = (mask >> shift);
    return ((value * top + 127) / 255) << shift;
}

// The one splash window and its connection to the display.
class SplashWindow {
  public:
    ~SplashWindow() { Close(); }
    void Open(const SplashPicture& picture);
    void Close();

  private:
    Pixmap PictureOnServer(const SplashPicture& picture, Visual* visual, int depth);

    Display* display_ = nullptr;
    Window window_ = 0;
    Pixmap pixmap_ = 0;
};

Pixmap SplashWindow::PictureOnServer(const SplashPicture& picture, Visual* visual, int depth) {
    // A null data pointer and 0 bytes per line let Xlib work out the row length, which the
    // allocation below then uses.
    XImage* image = XCreateImage(display_, visual, unsigned(depth), ZPixmap, 0, nullptr,
                                 unsigned(picture.width), unsigned(picture.height), 32, 0);
    if (image == nullptr) return 0;
    image->data = static_cast<char*>(std::malloc(size_t(image->bytes_per_line) * picture.height));
    if (image->data == nullptr) {
        XDestroyImage(image);
        return 0;
    }
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t rgb = picture.pixels[size_t(y) * picture.width + x];
            // Each pixel's red, green and blue are placed separately in the visual's masks and
            // joined.
            XPutPixel(image, x, y,
                      Component(rgb >> 16 & 0xFF, visual->red_mask) |
                          Component(rgb >> 8 & 0xFF, visual->green_mask) |
                          Component(rgb & 0xFF, visual->blue_mask));
        }
    }
    const Window root = DefaultRootWindow(display_);
    const Pixmap pixmap = XCreatePixmap(display_, root, unsigned(picture.width),
                                        unsigned(picture.height), unsigned(depth));
    // The GC is needed only for the XPutImage copy and is freed right after it.
    GC gc = XCreateGC(display_, pixmap, 0, nullptr);
    XPutImage(display_, pixmap, gc, image, 0, 0, 0, 0, unsigned(picture.width),
              unsigned(picture.height));
    XFreeGC(display_, gc);
    XDestroyImage(image);  // frees the pixels too
    return pixmap;
}

void SplashWindow::Open(const SplashPicture& picture) {
    // Dropping any earlier splash first keeps at most one window and one connection open.
    Close();
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) return;
    const int screen = DefaultScreen(display_);
    Visual* visual = DefaultVisual(display_, screen);
    const int depth = DefaultDepth(display_, screen);
    // Colour-mapped displays are left without a splash.
    if (visual->c_class != TrueColor || (pixmap_ = PictureOnServer(picture, visual, depth)) == 0) {
        // Only the connection is open at this point (pixmap_ is still 0), and Close releases it.
        Close();
        return;
    }
    // The picture is the window's background: the server redraws it by itself, while the
    // program, busy starting, reads no events. No window manager decorates or moves it.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixmap = pixmap_;
    attributes.border_pixel = 0;
    // Centres the window; a 640-pixel picture on a 1920-pixel screen starts at x 640.
    const int x = (DisplayWidth(display_, screen) - picture.width) / 2;
    const int y = (DisplayHeight(display_, screen) - picture.height) / 2;
    window_ = XCreateWindow(display_, RootWindow(display_, screen), x, y, unsigned(picture.width),
                            unsigned(picture.height), 0, depth, InputOutput, visual,
                            CWOverrideRedirect | CWBackPixmap | CWBorderPixel, &attributes);
    XStoreName(display_, window_, "Korvaste splash");
    XClassHint hint{const_cast<char*>("splash"), const_cast<char*>("Korvaste")};
    XSetClassHint(display_, window_, &hint);
    // Nothing here reads events, so the flush is what sends the buffered requests to the server
    // and makes the window appear.
    XMapRaised(display_, window_);
    XFlush(display_);
}

void SplashWindow::Close() {
    // Returning early when nothing is open lets Close be called any number of times.
    if (display_ == nullptr) return;
    if (window_ != 0) XDestroyWindow(display_, window_);
    if (pixmap_ != 0) XFreePixmap(display_, pixmap_);
    XCloseDisplay(display_);
    display_ = nullptr;
    window_ = 0;
    pixmap_ = 0;
}

// Built on first use; its destructor at program exit closes a splash still up.
SplashWindow& TheSplash() {
    static SplashWindow splash;
    return splash;
}

}  // namespace

std::optional<SplashPicture> ReadSplashPicture(const std::string& bytes) {
    // File header (14 bytes), then a BITMAPINFOHEADER (40 bytes) or a later, longer one.
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) return std::nullopt;
    // Byte 10 holds the offset of the pixels, 14 the information header size, 18 the width and 22
    // the height.
    const uint32_t offset = Little(bytes, 10, 4);
    const uint32_t header = Little(bytes, 14, 4);
    const int32_t width = int32_t(Little(bytes, 18, 4));
    const int32_t height = int32_t(Little(bytes, 22, 4));
    // Requires one plane, 24 bits per pixel and no compression.
    if (header < 40 || Little(bytes, 26, 2) != 1 || Little(bytes, 28, 2) != 24 ||
        Little(bytes, 30, 4) != 0)
        return std::nullopt;
    if (width < 1 || width > kSplashMaxSide || height < 1 || height > kSplashMaxSide)
        return std::nullopt;  // (rows stored from the top, a negative height, aren't written)
    // Rows are padded to four bytes: width 3 needs 9 bytes and takes 12.
    const size_t rowBytes = (size_t(width) * 3 + 3) & ~size_t(3);
    // Checking offset against the size first keeps the subtraction from wrapping.
    if (offset < 14 + header || offset > bytes.size() ||
        bytes.size() - offset < rowBytes * size_t(height))
        return std::nullopt;
    SplashPicture picture{width, height, std::vector<uint32_t>(size_t(width) * height)};
    for (int y = 0; y < height; ++y) {
        // The file stores the bottom row first, so with height 100 picture row 0 is stored row 99.
        const size_t row = offset + rowBytes * size_t(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const size_t at = row + size_t(x) * 3;
            // Stored blue, green, red, so three little-endian bytes give 0xRRGGBB.
            picture.pixels[size_t(y) * width + x] = Little(bytes, at, 3);
        }
    }
    return picture;
}

std::optional<SplashPicture> ReadSplashFile(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, kSplashMaxFileBytes)) return std::nullopt;
    return ReadSplashPicture(bytes);
}

void ShowSplash() {
    const auto picture = ReadSplashFile(kSplashPicture);
    // Without DISPLAY there is no display to open, so no window is tried.
    if (!picture || LibraryRunsHeadless() || std::getenv("DISPLAY") == nullptr) return;
    TheSplash().Open(*picture);
}

void CloseSplash() {
    TheSplash().Close();
}
