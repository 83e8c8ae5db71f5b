/*
 * Scans the bytes as Shift-JIS first and, if that fails, as UTF-8. A scan fails at the first byte
 * that breaks its encoding, so empty input passes as text.
 */
#include "platform/text_detection.h"

#include <cstddef>

#include "platform/shift_jis.h"

namespace zeb {
namespace {

bool IsTextByte(std::uint8_t byte) {
  return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\r' || byte == '\n';
}

bool IsShiftJisTrail(std::uint8_t byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

bool IsShiftJisText(std::span<const std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t byte = bytes[i];
    if (IsTextByte(byte) || (byte >= 0xA1 && byte <= 0xDF)) continue;
    if (!IsLeadByte(byte)) return false;
    if (i + 1 == bytes.size()) return true;  // cut by the end
    // The increment consumes the trail byte, so it is not judged again as a character of its own:
    // 0x83 0x5C passes as one pair.
    if (!IsShiftJisTrail(bytes[++i])) return false;
  }
  return true;
}

bool IsUtf8Text(std::span<const std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::uint8_t lead = bytes[i];
    if (IsTextByte(lead)) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would encode values past
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return false;
    for (std::size_t k = 1; k < length; ++k) {
      if (i + k == bytes.size()) return true;  // cut by the end
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

bool IsPlainText(std::span<const std::uint8_t> bytes) { return IsShiftJisText(bytes) || IsUtf8Text(bytes); }

}  // namespace zeb
