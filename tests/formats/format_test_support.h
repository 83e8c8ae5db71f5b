#pragma once
// Reading and writing whole texts in memory through a named format.

#include <string>
#include <vector>

#include "formats/format_registry.h"
#include "nukanuka/nukanuka_problem.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

inline bool operator==(const ZolmarProblem& a, const ZolmarProblem& b) {
  return a.status == b.status && a.cells == b.cells;
}
inline bool operator==(const NukaNukaProblem& a, const NukaNukaProblem& b) {
  return a.presence == b.presence && a.width == b.width && a.height == b.height && a.cells == b.cells;
}

}  // namespace zeb

namespace zeb::test {

template <class Problem>
struct TextReading {
  std::vector<Problem> problems;
  std::vector<std::string> diagnostics;  // "t.txt:LINE: cause"
  bool failed = false;
};

// Reads `text` (named t.txt in diagnostics) in the format `name`.
template <class Problem>
TextReading<Problem> ReadText(const std::string& name, const std::string& text);

template <class Problem>
TextReading<Problem> ReadFile(const std::string& name, const std::string& path);

// The text that the format's writer makes of `problems`.
template <class Problem>
std::string WriteText(const std::string& name, const std::vector<Problem>& problems, const WriteOptions& options = {});

// A NukaNuka problem from rows of cell values.
NukaNukaProblem NukaNuka(int width, int height, std::vector<std::uint8_t> cells);
// The 5x5 puzzle of the editors' tests, the link body "g5k2o1k3g": 5 at (1,2),
// 2 at (2,3), 1 at (4,3), 3 at (5,4) (row, column).
NukaNukaProblem FiveByFive();
// A ZOLMAR problem from 81 characters: digits given, "." blank, "A"-"I" solution digits.
ZolmarProblem Zolmar(const std::string& cells);

}  // namespace zeb::test
