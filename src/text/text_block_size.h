#pragma once
// The size of one problem as its text layout has it: the bytes of its widest
// line (a double-byte character counts two) and the number of grid lines below
// its header. The page output turns these into device units.

namespace zeb {

struct TextBlockSize {
  int lineBytes = 0;  // the wider of the grid line and, for a drawn problem, the header
  int gridLines = 0;
};

}  // namespace zeb
