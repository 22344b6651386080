#pragma once

// An input stream that reads records straight from bytes already in memory (an unpacked
// container), without copying them into a stream of its own. The bytes must outlive it.

#include <istream>
#include <streambuf>
#include <string_view>

class MemoryStream : public std::istream {
  public:
    explicit MemoryStream(std::string_view bytes) : std::istream(nullptr), buffer_(bytes) {
        rdbuf(&buffer_);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(std::string_view bytes) {
            char* begin = const_cast<char*>(bytes.data());  // only ever read
            setg(begin, begin, begin + bytes.size());
        }

      protected:
        // Telling and moving the read position, so readers can learn how much is left.
        pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                         std::ios_base::openmode which) override {
            if (!(which & std::ios_base::in)) return pos_type(off_type(-1));
            char* from = dir == std::ios_base::beg   ? eback()
                         : dir == std::ios_base::cur ? gptr()
                                                     : egptr();
            if (off < eback() - from || off > egptr() - from) return pos_type(off_type(-1));
            setg(eback(), from + off, egptr());
            return pos_type(gptr() - eback());
        }
        pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
            return seekoff(off_type(pos), std::ios_base::beg, which);
        }
    };

    Buffer buffer_;
};
