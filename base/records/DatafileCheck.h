#pragma once

// A datafile of the game library checked in memory before the library's loader may read it. The
// loader trusts every count and size the file states, so a file cut short or damaged can send it
// astray; here the bytes are deciphered under the password (the stated magic masked by a value
// made of the password, every later byte crossed with the password's bytes in turn), unpacked
// when the whole file is packed, and walked object by object: each property, each object's
// stored and unpacked sizes (a packed object is unpacked here too), nested datafiles, and the
// contents of the kinds the loader builds (pictures, palettes, fonts, samples, tunes) against the
// sizes their headers state. Kinds whose contents the loader builds in ways not checked here
// (sprites, animations, instrument patches) are refused; any other kind is plain bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct DATAFILE;

namespace datafile_format {

inline constexpr uint32_t kPackedMagic = 0x736C6821;    // "slh!": the rest is packed
inline constexpr uint32_t kPlainMagic = 0x736C682E;     // "slh.": the rest as it is
inline constexpr uint32_t kDatafileMagic = 0x414C4C2E;  // "ALL.": the content's first word
// Content larger than this is refused (a packed stream can state much more than it holds).
inline constexpr uint32_t kMaxContentBytes = 64u << 20;
// A datafile file is at most its magic and its content as it is (packing only makes it smaller).
inline constexpr uint64_t kMaxFileBytes = uint64_t(kMaxContentBytes) + 4;
// Datafiles nested deeper than this are refused.
inline constexpr int kMaxNesting = 8;

// The value the stated magic is masked with under `password` (nullptr or "": none, 0).
uint32_t PasswordMask(const char* password);

}  // namespace datafile_format

// What keeps `file` (the bytes of a datafile) from holding together under `password`: "" when
// nothing, otherwise the first fault found ("cut short", "a picture of the wrong size", ...), a
// text that lives as long as the program.
std::string_view DatafileFault(std::string_view file, const char* password);

// The content of a datafile as the library reads it: deciphered under `password` and unpacked
// when the whole file is packed. False when the file is no datafile under that password or its
// packed content is too large.
bool DatafileContent(std::string_view file, const char* password, std::string& content);

// The same for a datafile's content as the library sees it after deciphering and unpacking
// (beginning with "ALL."): what DatafileFault walks once the file's layers are off.
std::string_view DatafileContentFault(std::string_view content);

// Where each object of a content's top list ends, as offsets into `content`; none when the
// content doesn't hold together.
std::vector<size_t> DatafileObjectEnds(std::string_view content);

// Whether the datafile at `path` can be read and its bytes hold together under `password`.
bool DatafileHoldsTogether(const std::string& path, const char* password);

// Loads the datafile at `path` under `password` when its bytes hold together; nullptr when the
// file is missing, can't be read or doesn't hold together. The password is cleared afterwards.
DATAFILE* LoadCheckedDatafile(const std::string& path, const char* password);
