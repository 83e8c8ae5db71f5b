/*
 * Keeps the table that pairs each drawn target's name with the function running it, built once on
 * the first call.
 */
#include "cli/export_targets.h"

#include "cli/image_export_targets.h"

namespace zeb {

const std::vector<ExportTarget>& ExportTargets() {
  static const std::vector<ExportTarget> targets = {
      {"svg", "an SVG image of each problem, drawn as the grid layout prints it", ExportSvgImages},
      {"png", "a PNG image of each problem, drawn as the grid layout prints it", ExportPngImages},
  };
  return targets;
}

}  // namespace zeb
