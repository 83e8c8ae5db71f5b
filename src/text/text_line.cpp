/*
 * Reads text lines in bounded pieces and tests whether a line's first character can open a grid
 * line. Frame characters common to the kinds are matched here, the rest through the function
 * pointers of the kind's rule.
 */
#include "text/text_line.h"

#include "platform/file.h"
#include "platform/shift_jis.h"

namespace zeb {
namespace {

// Ruled-line and frame characters that may begin a line of any kind.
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

bool IsSharedSingleByte(unsigned char b) {
  return b == '*' || b == '+' || b == '-' || b == '=' || b == '|';
}

}  // namespace

bool IsFullWidthDigitOrSpace(unsigned char lead, unsigned char trail) {
  return (lead == 0x82 && trail >= 0x4F && trail <= 0x58) ||  // ０-９
         (lead == 0x81 && trail == 0x40);                     // full-width space
}

long ReadTextLine(File& file, char* buffer) { return file.ReadLine(buffer, kLineBufferSize); }

int IsPuzzleLineChar(const LineStartRule& rule, const unsigned char* p) {
  if (p[0] == '\r' && p[1] == '\n') return 0;
  // A lead byte means both bytes are judged as one pair, because a trail byte can equal an ASCII
  // character: 0x81 0x7C is －, though 0x7C alone is '|'.
  if (IsLeadByte(p[0])) return IsSharedDoubleByte(p[0], p[1]) || rule.doubleByte(p[0], p[1]);
  return IsSharedSingleByte(p[0]) || rule.singleByte(p[0]);
}

}  // namespace zeb
