#pragma once
// Whether a file's bytes read as plain text, in either of the encodings that
// users' texts come in: Shift-JIS (printable ASCII, line ends, tabs,
// double-byte pairs, half-width katakana) or UTF-8. Collections of either
// kind are binary (status words and cells hold zero and other control
// bytes), so a file that is text is no collection.

#include <cstdint>
#include <span>

namespace zeb {

// True when every byte of `bytes` belongs to text of one of the encodings. A
// character cut by the end of `bytes` (a lead byte without its second byte)
// still counts, since `bytes` may be the start of a longer file.
bool IsPlainText(std::span<const std::uint8_t> bytes);

}  // namespace zeb
