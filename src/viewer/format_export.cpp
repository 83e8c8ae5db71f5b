/*
 * Lists a kind's export formats by turning its runtime value into a problem type and keeping the
 * registered formats whose makeWriter is set, in registry order.
 */
#include "viewer/format_export.h"

#include "formats/format_registry.h"
#include "kinds/kinds.h"

namespace zeb::viewer {

std::vector<ExportFormatName> ExportFormats(const KindDescription& kind) {
  return VisitProblemType(kind.kind, [](auto problem) {
    using Problem = decltype(problem);
    std::vector<ExportFormatName> names;
    for (const Format<Problem>& format : Formats<Problem>())
      if (format.makeWriter) names.push_back({std::string(format.name), std::string(format.description)});
    return names;
  });
}

}  // namespace zeb::viewer
