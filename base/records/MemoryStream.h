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
    };

    Buffer buffer_;
};
