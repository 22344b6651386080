// Prints the pixels of a 640x480 screenshot at 24 bits inside a rectangle as text, one line a
// row from the bottom row up, each pixel as " bb gg rr" (its bytes in hex): the text whose md5
// the window tests keep for a part of a screen. kv_frame_rows <bmp> <x> <y> <width> <height>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480, kHeaderBytes = 54, kRowBytes = kWidth * 3;

bool ReadNumber(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = int(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int x = 0, y = 0, w = 0, h = 0;
    if (argc != 6 || !ReadNumber(argv[2], 0, kWidth - 1, x) ||
        !ReadNumber(argv[3], 0, kHeight - 1, y) || !ReadNumber(argv[4], 1, kWidth - x, w) ||
        !ReadNumber(argv[5], 1, kHeight - y, h)) {
        std::fprintf(stderr, "usage: kv_frame_rows <bmp> <x> <y> <width> <height>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() != size_t(kHeaderBytes + kRowBytes * kHeight)) {
        std::fprintf(stderr, "kv_frame_rows: %s is not a 640x480 picture at 24 bits\n", argv[1]);
        return 1;
    }
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(size_t(h) * (size_t(w) * 9 + 1));
    // Rows are stored from the bottom up: the rectangle's bottom row comes first.
    for (int row = kHeight - y - h; row < kHeight - y; ++row) {
        const unsigned char* p = bytes.data() + kHeaderBytes + size_t(row) * kRowBytes + x * 3;
        for (int i = 0; i < w * 3; ++i) {
            text += ' ';
            text += kHex[p[i] >> 4];
            text += kHex[p[i] & 15];
        }
        text += '\n';
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
