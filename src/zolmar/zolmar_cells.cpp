// The characters of single cells, shared by both layouts.

#include "zolmar/zolmar_writer.h"

namespace zeb {
namespace {

// The half-width character of a cell before the full-width layout widens it.
// Bytes past the letters come from values that only an upgraded old file can
// hold (10, 20, 30 and up); they are computed, not guarded, so every byte
// value has one fixed rendering.
unsigned char HalfWidthCell(ZolmarTextFlags flags, std::uint8_t value) {
  const bool spaceForBlank = (flags & ZOLTEXT_KUUHAKU) || !(flags & ZOLTEXT_HANKAKU);
  const unsigned char blank = spaceForBlank ? ' ' : '0';
  if (value == 0) return blank;
  if (value <= 9) return static_cast<unsigned char>('0' + value);
  if (flags & ZOLTEXT_MONDAI) return blank;
  const bool letters = flags & ZOLTEXT_SUUJI;
  if (value <= 19) return static_cast<unsigned char>(value + (letters ? 54 : 38));
  return static_cast<unsigned char>(value + (letters ? 76 : 28));
}

// The double-byte form of a half-width cell character.
void WidenCell(ZolmarTextFlags flags, unsigned char half, char* out) {
  unsigned char lead = 0x82;
  unsigned char trail;
  if (half == ' ') {
    if (flags & ZOLTEXT_KUUHAKU) {
      lead = 0x81;  // full-width space
      trail = 0x40;
    } else {
      trail = 0x4F;  // ０
    }
  } else if (half >= '0' && half <= '9') {
    trail = static_cast<unsigned char>(0x4F + (half - '0'));  // ０-９
  } else if (half >= 'A' && half <= 'I') {
    trail = static_cast<unsigned char>(0x60 + (half - 'A'));  // Ａ-Ｉ
  } else if (half >= 'a' && half <= 'h') {
    trail = static_cast<unsigned char>(0x81 + (half - 'a'));  // ａ-ｈ
  } else {
    trail = 0x89;  // ｉ, also for every byte without a full-width form of its own
  }
  out[0] = static_cast<char>(lead);
  out[1] = static_cast<char>(trail);
}

}  // namespace

int CellChar(ZolmarTextFlags flags, std::uint8_t value, char* out) {
  const unsigned char half = HalfWidthCell(flags, value);
  if (flags & ZOLTEXT_HANKAKU) {
    out[0] = static_cast<char>(half);
    return 1;
  }
  WidenCell(flags, half, out);
  return 2;
}

int ZeroPrefixChar(ZolmarTextFlags flags, std::uint8_t value, char* out) {
  if (!(flags & ZOLTEXT_ZERO)) return 0;
  const char blank = (flags & ZOLTEXT_KUUHAKU) ? ' ' : '0';
  // A cell written blank gets a second blank; a written digit or letter a "0".
  const bool writtenBlank = value == 0 || (value >= 10 && (flags & ZOLTEXT_MONDAI));
  out[0] = writtenBlank ? blank : '0';
  return 1;
}

}  // namespace zeb
