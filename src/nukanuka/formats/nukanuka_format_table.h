#pragma once
// NukaNuka's public formats, as the commands name, list and detect them.

#include <string_view>
#include <vector>

#include "format_kit/format.h"
#include "nukanuka/nukanuka_problem.h"

namespace zeb {

template <>
struct FormatTable<NukaNukaProblem> {
  static const std::vector<Format<NukaNukaProblem>>& Formats();
  // The editors' board file, which every NukaNuka editor opens.
  static constexpr std::string_view kMadeTextFormat = "pzprv3";
};

}  // namespace zeb
