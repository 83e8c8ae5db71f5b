#pragma once
// ZOLMAR's public formats, as the commands name, list and detect them.

#include <string_view>
#include <vector>

#include "format_kit/format.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

template <>
struct FormatTable<ZolmarProblem> {
  static const std::vector<Format<ZolmarProblem>>& Formats();
  // One problem a line: the shortest text of a made problem.
  static constexpr std::string_view kMadeTextFormat = "line";
};

}  // namespace zeb
