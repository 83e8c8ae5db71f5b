#include "print/problem_size.h"

#include <algorithm>

namespace zeb {

TextBlockSize ZolmarTextBlockSize(ZolmarTextFlags flags) {
  const bool ruled = flags & ZOLTEXT_KEISEN;
  int gridBytes;
  if (flags & ZOLTEXT_HANKAKU) {
    gridBytes = 9 + (flags & ZOLTEXT_ZERO ? 9 : 0) + (ruled ? 10 : 0);
  } else {
    gridBytes = ruled ? 38 : 18;
  }
  // The header is wider than the plainest grid; counting it keeps the headers
  // of neighbouring problems from overprinting each other.
  return {std::max(gridBytes, kZolmarHeaderBytes), ruled ? 19 : 9};
}

TextBlockSize NukaNukaTextBlockSize(NukaNukaTextFlags flags, int width, int height) {
  const bool ruled = flags & NUKTEXT_KEISEN;
  int gridBytes = ruled ? 2 * width + 1 : width;
  if (!(flags & NUKTEXT_HANKAKU)) gridBytes *= 2;
  const int gridLines = ruled ? 2 * height + 1 : height;
  const bool drawn = width > 0 && height > 0;
  return {drawn ? std::max(gridBytes, kNukaNukaHeaderBytes) : gridBytes, gridLines};
}

}  // namespace zeb
