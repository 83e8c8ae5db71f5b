/*
 * Reads puzzle text lines into a fixed-size buffer and decides from the first one or two bytes
 * whether a line of a given kind may begin there. Double-byte characters and single bytes are
 * tested apart, each against the set shared by both kinds and then against the kind's own. No
 * state is kept between calls.
 */
#include "text/text_line.h"

#include "platform/file.h"
#include "platform/shift_jis.h"

namespace zeb {
namespace {

constexpr int kZolmarType = 1;
constexpr int kNukaNukaType = 2;

// Ruled-line and frame characters that may begin a line of either kind.
bool IsSharedDoubleByte(unsigned char lead, unsigned char trail) {
  if (lead == 0x86) return trail == 0xA4;  // unassigned in code page 932, yet accepted
  if (lead != 0x81) return false;
  switch (trail) {
    case 0x7B:  // ＋
    case 0x96:  // ＊
    case 0x62:  // ｜
    case 0x61:  // ∥
    case 0x7C:  // －
    case 0x81:  // ＝
      return true;
    default:
      return false;
  }
}

bool IsFullWidthDigitOrSpace(unsigned char lead, unsigned char trail) {
  return (lead == 0x82 && trail >= 0x4F && trail <= 0x58) ||  // ０-９
         (lead == 0x81 && trail == 0x40);                     // full-width space
}

bool IsZolmarDoubleByte(unsigned char lead, unsigned char trail) {
  return IsFullWidthDigitOrSpace(lead, trail) ||
         (lead == 0x82 && trail >= 0x60 && trail <= 0x68) ||  // Ａ-Ｉ
         (lead == 0x82 && trail >= 0x81 && trail <= 0x89);    // ａ-ｉ
}

bool IsNukaNukaDoubleByte(unsigned char lead, unsigned char trail) {
  if (IsFullWidthDigitOrSpace(lead, trail)) return true;
  if (lead != 0x81) return false;
  return trail == 0xA1 || trail == 0xA3 || trail == 0xA0 || trail == 0x45;  // ■ ▲ □ ・
}

bool IsSharedSingleByte(unsigned char b) {
  return b == '*' || b == '+' || b == '-' || b == '=' || b == '|';
}

bool IsZolmarSingleByte(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'I') || (b >= 'a' && b <= 'i') || b == ' ';
}

// Wider than the ZOLMAR set: 0x41 to 0x7E takes in every ASCII letter and also signs such as [ and
// ~, so a line opening with Z passes here but not as ZOLMAR.
bool IsNukaNukaSingleByte(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 0x41 && b <= 0x7E) ||
         (b >= 0xB1 && b <= 0xCC) ||  // half-width katakana ｱ-ﾌ
         b == '#' || b == '?' || b == ' ' || b == '.';
}

}  // namespace

long ReadTextLine(File& file, char* buffer) { return file.ReadLine(buffer, kLineBufferSize); }

int IsPuzzleLineChar(int type, const unsigned char* p) {
  if (type != kZolmarType && type != kNukaNukaType) return 0;
  if (p[0] == '\r' && p[1] == '\n') return 0;
  // A lead byte is judged together with its trail byte, so a pair that no set holds gives 0 and is
  // not tried again as a single byte. Half-width katakana are not lead bytes in Shift-JIS, so 0xB1
  // goes on to the single-byte tests below.
  if (IsLeadByte(p[0])) {
    if (IsSharedDoubleByte(p[0], p[1])) return 1;
    return type == kZolmarType ? IsZolmarDoubleByte(p[0], p[1]) : IsNukaNukaDoubleByte(p[0], p[1]);
  }
  if (IsSharedSingleByte(p[0])) return 1;
  return type == kZolmarType ? IsZolmarSingleByte(p[0]) : IsNukaNukaSingleByte(p[0]);
}

}  // namespace zeb
