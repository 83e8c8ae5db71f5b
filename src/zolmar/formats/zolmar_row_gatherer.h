#pragma once
// Gathers nine grid rows into a ZOLMAR puzzle for the formats that lay one
// out over nine lines, and reports a puzzle cut short or holding a bad row.

#include <cstdint>
#include <functional>
#include <string>

#include "zolmar/formats/zolmar_grid.h"

namespace zeb {

class ZolmarRowGatherer {
 public:
  using Reporter = std::function<void(long line, std::string cause)>;
  explicit ZolmarRowGatherer(Reporter report) : report_(std::move(report)) {}

  // Adds the row of line `line`; `cells` holds 9 values, or `bad` is true when
  // the line was a row that could not be read (already reported). true when
  // the ninth row completed a puzzle that can be read: `puzzle()` holds it.
  bool Add(long line, const std::uint8_t* cells, bool bad);
  // A line that is no row: a puzzle begun is reported as cut short.
  void Break();
  const ZolmarDigits& puzzle() const { return digits_; }
  // The rows of the puzzle begun, 0 between puzzles.
  int rows() const { return rows_; }
  // The line of the last puzzle's first row.
  long firstLine() const { return firstLine_; }

 private:
  Reporter report_;
  ZolmarDigits digits_{};
  int rows_ = 0;
  long firstLine_ = 0;
  bool bad_ = false;
};

}  // namespace zeb
