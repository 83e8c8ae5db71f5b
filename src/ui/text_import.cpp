#include "ui/text_import.h"

#include "formats/format_registry.h"
#include "formats/public_reading.h"
#include "kinds/kinds.h"

namespace zeb {
namespace {

// The public format the whole text follows, or the one chosen of several
// that read it differently; empty when there is none or the user cancelled.
template <class Problem>
std::string FormatFor(const RunContext& run, const std::string& textPath, const std::string& settingsPath,
                      const FormatChooser& choose, bool& noFormat) {
  const ReadContext context{textPath, settingsPath, {}, nullptr, &run};
  const Detection<Problem> detection = DetectFormat<Problem>(textPath, context, /*publicOnly=*/true);
  if (detection.format) return std::string(detection.format->name);
  if (detection.fitting.size() < 2) {
    noFormat = true;
    return {};
  }
  std::vector<std::string> names;
  for (const Format<Problem>* format : detection.fitting) names.emplace_back(format->name);
  const std::optional<std::size_t> chosen = choose(names);
  return chosen && *chosen < names.size() ? names[*chosen] : std::string();
}

}  // namespace

std::optional<TextImport> ImportTextInPublicFormat(const RunContext& context, PuzzleKind kind,
                                                   const std::string& settingsPath, const std::string& collectionPath,
                                                   const std::string& textPath, const FormatChooser& choose,
                                                   bool& noFormat) {
  noFormat = false;
  return VisitProblemType(kind, [&](auto problem) -> std::optional<TextImport> {
    using Problem = decltype(problem);
    std::string format = FormatFor<Problem>(context, textPath, settingsPath, choose, noFormat);
    if (format.empty()) return std::nullopt;
    ProblemSetResult set = ConvertInFormat<Problem>(context, collectionPath, textPath, format, settingsPath);
    return TextImport{std::move(format), std::move(set)};
  });
}

}  // namespace zeb
