#include "formats/public_reading.h"

#include <vector>

#include "formats/collection_problems.h"
#include "formats/format_registry.h"
#include "platform/file_system.h"

namespace zeb {
namespace {

// The problems that a conversion in `format` would store.
template <class Problem>
std::vector<Problem> FirstCollection(const Format<Problem>& format, const std::string& path,
                                     const ReadContext& context) {
  std::vector<Problem> problems;
  std::unique_ptr<File> text;
  if (!context.run->files.Open(path, OpenMode::kRead, &text).ok()) return problems;
  auto reader = format.makeReader(std::move(text), context);
  Problem problem;
  while (static_cast<int>(problems.size()) < CollectionCapacity<Problem>() && reader->Next(problem))
    problems.push_back(problem);
  return problems;
}

}  // namespace

template <class Problem>
std::optional<PublicReading> PublicReadingOf(const RunContext& run, const std::string& textPath,
                                             const std::string& settingsPath) {
  const ReadContext context{textPath, settingsPath, {}, nullptr, &run};
  const Detection<Problem> detection = DetectFormat<Problem>(textPath, context, /*publicOnly=*/true);
  if (!detection.format) return std::nullopt;
  const std::vector<Problem> theirs = FirstCollection(*detection.format, textPath, context);
  const std::vector<Problem> ours = FirstCollection(*FindFormat<Problem>(kOwnFormatName), textPath, context);
  const bool same = theirs.size() == ours.size() &&
                    std::equal(theirs.begin(), theirs.end(), ours.begin(),
                               ProblemTraits<Problem>::SameGrid);
  if (same || theirs.empty()) return std::nullopt;
  return PublicReading{std::string(detection.format->name), static_cast<int>(theirs.size())};
}

template <class Problem>
RunResult ConvertInFormat(const RunContext& run, const std::string& collectionPath,
                          const std::string& textPath, const std::string& format,
                          const std::string& settingsPath) {
  const ReadContext context{textPath, settingsPath, {}, nullptr, &run};
  OpenedText<Problem> opened = OpenText<Problem>(textPath, format, context);
  if (!opened.reader) return FileFailure(RunOutcome::kCannotOpenText, textPath, opened.cause);
  FormatReader<Problem>& reader = *opened.reader;
  const ProblemSource<Problem> source{[&reader](Problem& p) { return reader.Next(p); },
                                      [&reader] { return reader.failed(); },
                                      [&reader] { return reader.cause(); }};
  return StoreProblems<Problem>(run, collectionPath, textPath, source);
}

template std::optional<PublicReading> PublicReadingOf<ZolmarProblem>(const RunContext&,
                                                                     const std::string&,
                                                                     const std::string&);
template std::optional<PublicReading> PublicReadingOf<NukaNukaProblem>(const RunContext&,
                                                                       const std::string&,
                                                                       const std::string&);
template RunResult ConvertInFormat<ZolmarProblem>(const RunContext&, const std::string&,
                                                  const std::string&, const std::string&,
                                                  const std::string&);
template RunResult ConvertInFormat<NukaNukaProblem>(const RunContext&, const std::string&,
                                                    const std::string&, const std::string&,
                                                    const std::string&);

}  // namespace zeb
