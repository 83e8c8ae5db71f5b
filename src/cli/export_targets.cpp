#include "cli/export_targets.h"

namespace zeb {

const std::vector<ExportTarget>& ExportTargets() {
  static const std::vector<ExportTarget> targets = {};
  return targets;
}

}  // namespace zeb
