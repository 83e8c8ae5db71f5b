#include "ui/text_import.h"

#include "formats/format_registry.h"
#include "formats/public_reading.h"
#include "kinds/kinds.h"

namespace zeb {
namespace {

// The text opened as the import command opens it: in the public format
// detected (the reading that detection found handed on), or in the one the
// user chooses of several that read it differently. No reader when no public
// format reads it (`noFormat` is then set) or the user cancelled.
template <class Problem>
OpenedText<Problem> OpenForImport(const ReadContext& context, const std::string& textPath,
                                  const FormatChooser& choose, bool& noFormat) {
  OpenedText<Problem> opened = OpenText<Problem>(textPath, "", context, 1, /*publicOnly=*/true);
  if (opened.reader || opened.failure.outcome != RunOutcome::kFormatNotTold) return opened;
  if (opened.fitting.size() < 2) {
    noFormat = true;
    return opened;
  }
  std::vector<std::string> names;
  for (const Format<Problem>* format : opened.fitting) names.emplace_back(format->name);
  const std::optional<std::size_t> chosen = choose(names);
  if (!chosen || *chosen >= names.size()) return opened;
  return OpenText<Problem>(textPath, names[*chosen], context);
}

}  // namespace

std::optional<TextImport> ImportTextInPublicFormat(const RunContext& context, PuzzleKind kind,
                                                   const std::string& settingsPath, const std::string& collectionPath,
                                                   const std::string& textPath, const FormatChooser& choose,
                                                   bool& noFormat) {
  noFormat = false;
  return VisitProblemType(kind, [&](auto problem) -> std::optional<TextImport> {
    using Problem = decltype(problem);
    const ReadContext read{textPath, settingsPath, {}, nullptr, &context};
    OpenedText<Problem> opened = OpenForImport<Problem>(read, textPath, choose, noFormat);
    if (!opened.reader && opened.failure.outcome != RunOutcome::kCannotOpenText) return std::nullopt;
    std::string format = opened.format ? std::string(opened.format->name) : std::string();
    ProblemSetResult set = ImportOpenedText<Problem>(context, collectionPath, textPath, opened);
    return TextImport{std::move(format), std::move(set)};
  });
}

}  // namespace zeb
