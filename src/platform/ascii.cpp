/*
 * Folds whole strings one byte at a time; the comparison folds each pair without copies, and texts
 * of different lengths are unequal.
 */
#include "platform/ascii.h"

#include <algorithm>

namespace zeb {

std::string LowerAscii(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = LowerAscii(c);
  return lowered;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace zeb
