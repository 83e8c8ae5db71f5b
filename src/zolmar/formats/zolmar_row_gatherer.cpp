/*
 * Copies rows into one buffer while counting them, so a finished puzzle must be read before the
 * next Add starts writing over it.
 */
#include "zolmar/formats/zolmar_row_gatherer.h"

#include <algorithm>

namespace zeb {

bool ZolmarRowGatherer::Add(long line, const std::uint8_t* cells, bool bad) {
  if (rows_ == 0) {
    firstLine_ = line;
    bad_ = false;
  }
  if (bad) {
    bad_ = true;
  } else {
    std::copy_n(cells, 9, digits_.begin() + 9 * rows_);
  }
  if (++rows_ < 9) return false;
  // Also reset after a bad row, so the tenth row starts a new puzzle.
  rows_ = 0;
  return !bad_;
}

void ZolmarRowGatherer::Break() {
  if (rows_ > 0 && !bad_)
    report_(firstLine_, "a puzzle of " + std::to_string(rows_) + " rows, 9 wanted");
  rows_ = 0;
}

}  // namespace zeb
