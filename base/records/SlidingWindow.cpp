#include "base/records/SlidingWindow.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kWindow = 4096;
constexpr uint32_t kLongest = 18;
constexpr uint32_t kShortest = 3;
// Where the packer starts writing in its window.
constexpr uint32_t kFirstPlace = kWindow - kLongest;

// Appends at `out + size` the `length` bytes that start `back` bytes before it; they may run
// into the bytes being written (a repeated pattern) or, at the very start, before the content.
void CopyBack(uint8_t* out, size_t size, uint32_t back, uint32_t length) {
    uint8_t* to = out + size;
    if (size < back) {
        for (uint32_t k = 0; k < length; ++k, ++size) to[k] = size >= back ? out[size - back] : 0;
    } else if (back >= length) {
        std::memcpy(to, to - back, length);
    } else if (back == 1) {
        std::memset(to, to[-1], length);
    } else {
        const uint8_t* from = to - back;
        for (uint32_t k = 0; k < length; ++k) to[k] = from[k];
    }
}

}  // namespace

bool UnpackSlidingWindow(std::string_view body, std::string& plain, uint32_t limit) {
    const auto* in = reinterpret_cast<const uint8_t*>(body.data());
    const auto* const end = in + body.size();
    const size_t room =
        size_t(std::min<uint64_t>(MostUnpackedFrom(body.size()), uint64_t(limit) + kLongest));
    plain.assign(room, '\0');
    auto* const out = reinterpret_cast<uint8_t*>(plain.data());
    size_t size = 0;
    unsigned flags = 0;
    bool ok = true;
    while (ok) {
        flags >>= 1;
        if (!(flags & 0x100)) {  // the eight items of the last flag byte are done
            if (in == end) break;
            flags = *in++ | 0xFF00u;
        }
        if (flags & 1) {
            if (in == end) break;
            ok = size < room;
            if (ok) out[size++] = *in++;
            continue;
        }
        if (end - in < 2) break;
        const uint32_t place = in[0] | uint32_t(in[1] & 0xF0) << 4;
        const uint32_t length = (in[1] & 0x0Fu) + kShortest;
        in += 2;
        ok = room - size >= length;
        if (!ok) break;
        // The window place as a distance back from here (1 to 4096); before the start of the
        // content the window holds zeros.
        const uint32_t here = uint32_t((kFirstPlace + size) % kWindow);
        const uint32_t back = (here - place + kWindow - 1) % kWindow + 1;
        CopyBack(out, size, back, length);
        size += length;
    }
    ok = ok && size <= limit;
    plain.resize(ok ? size : 0);
    return ok;
}
