#pragma once

// Small helpers for golden-byte tests of records.

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>

#include "base/records/RecordStream.h"

namespace testing_support {

// Builds a byte string from a list of values 0-255 and strings, e.g.
// Bytes{"oneC", 0, 0}.
class Bytes {
  public:
    Bytes& Tag(const char (&s)[5]) {  // written as the file holds it: reversed
        for (int i = 3; i >= 0; --i) data_.push_back(s[i]);
        return *this;
    }
    Bytes& I16(int16_t v) {
        data_.push_back(char(uint16_t(v) & 0xFF));
        data_.push_back(char(uint16_t(v) >> 8));
        return *this;
    }
    Bytes& I32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) data_.push_back(char((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& U8(uint8_t v) {
        data_.push_back(char(v));
        return *this;
    }
    Bytes& Str(const std::string& s) {
        data_ += s;
        data_.push_back('\0');
        return *this;
    }
    Bytes& Raw(const std::string& s) {
        data_ += s;
        return *this;
    }
    const std::string& str() const { return data_; }
    operator std::string() const { return data_; }

  private:
    std::string data_;
};

// Saves a storable object and returns the bytes.
template <class T>
std::string SaveToBytes(const T& obj, bool* ok = nullptr) {
    std::ostringstream out(std::ios::binary);
    const bool saved = obj.Save(out);
    if (ok) *ok = saved;
    return out.str();
}

// Loads a storable object from bytes; returns the Load result.
template <class T>
bool LoadFromBytes(T& obj, const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    return obj.Load(in);
}

// Hex dump for readable failure messages.
std::string Hex(const std::string& bytes);

}  // namespace testing_support
