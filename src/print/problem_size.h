#pragma once
// The size of one problem as its text layout has it: the bytes of its widest
// line (a double-byte character counts two) and the number of grid lines below
// its header. Page output turns these into device units.

#include "nukanuka/nukanuka_text_flags.h"
#include "zolmar/zolmar_text_flags.h"

namespace zeb {

struct TextBlockSize {
  int lineBytes = 0;  // the wider of the grid line and, for a drawn problem, the header
  int gridLines = 0;
};

// "*ZOLMAR 問題番号001" and "*ぬかぬか 問題番号001".
inline constexpr int kZolmarHeaderBytes = 19;
inline constexpr int kNukaNukaHeaderBytes = 21;

TextBlockSize ZolmarTextBlockSize(ZolmarTextFlags flags);

// A record of width or height 0 draws nothing, not even its header, so only its
// (empty) grid line counts.
TextBlockSize NukaNukaTextBlockSize(NukaNukaTextFlags flags, int width, int height);

}  // namespace zeb
