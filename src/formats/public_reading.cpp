/*
 * Compares two readings of one text and imports a text's problems as a set of collections.
 * PublicReadingOf detects a public format, then runs that format's reader and the own one in step,
 * each over a file opened for it, and answers only when they differ. Both imports meet in
 * ImportOpenedText: ConvertInFormat opens the text in a named format first, while other callers
 * bring a text already opened. There the reader is wrapped as a ProblemSource, from which
 * InstallProblemSet pulls the problems.
 */
#include "formats/public_reading.h"

#include <vector>

#include "formats/collection_problems.h"
#include "formats/format_registry.h"
#include "platform/file_operations.h"
#include "platform/file_system.h"

namespace zeb {
namespace {

// A reader of the text in `format`, or null when it cannot be opened.
template <class Problem>
std::unique_ptr<FormatReader<Problem>> ReaderOf(const Format<Problem>& format, const std::string& path,
                                                const ReadContext& context) {
  // Opened anew on each call and handed over to the reader, so that two readers of one text keep
  // separate positions.
  std::unique_ptr<File> text;
  if (!context.run->files.Open(path, OpenMode::kRead, &text).ok()) return nullptr;
  return format.makeReader(std::move(text), context);
}

}  // namespace

template <class Problem>
std::optional<PublicReading> PublicReadingOf(const RunContext& run, const std::string& textPath,
                                             const std::string& settingsPath,
                                             const std::function<bool(const Problem&)>& breaksRule) {
  const ReadContext context{textPath, settingsPath, {}, nullptr, &run};
  const Detection<Problem> detection = DetectFormat<Problem>(textPath, context, /*publicOnly=*/true);
  if (!detection.format) return std::nullopt;
  // Both readings side by side, one problem at a time, to their ends: the
  // counts are of the whole text, in memory that does not grow with it.
  const auto theirs = ReaderOf(*detection.format, textPath, context);
  // Relies on the format table of each problem type having an entry named kOwnFormatName.
  const auto ours = ReaderOf(*FindFormat<Problem>(kOwnFormatName), textPath, context);
  if (!theirs || !ours) return std::nullopt;
  PublicReading reading{std::string(detection.format->name)};
  const int capacity = CollectionCapacity<Problem>();
  bool same = true;
  Problem a, b;
  // A reader that has ended is not asked again; the other goes on alone until it ends too.
  for (bool moreTheirs = true, moreOurs = true; moreTheirs || moreOurs;) {
    if (moreTheirs) moreTheirs = theirs->Next(a);
    if (moreOurs) moreOurs = ours->Next(b);
    // Once false, this stays false. A different number of problems shows as one reader ending
    // first: with 3 problems against 2, the third round has true against false. Grids are compared
    // only when both readers gave a problem, since `a` and `b` are otherwise stale.
    same = same && moreTheirs == moreOurs && (!moreTheirs || ProblemTraits<Problem>::SameGrid(a, b));
    if (moreTheirs) {
      ++reading.problems;
      // An empty `breaksRule` must not be called (std::function would throw); the test makes it
      // count 0.
      reading.breaking += breaksRule && breaksRule(a);
    }
    // Beyond the capacity the own problems are no longer counted, but they are still read, as the
    // comparison needs them.
    if (moreOurs && reading.own < capacity) {
      ++reading.own;
      reading.ownBreaking += breaksRule && breaksRule(b);
    }
  }
  // A public format that yields no problem gives nothing, even when the own reader found some.
  if (same || reading.problems == 0) return std::nullopt;
  return reading;
}

template <class Problem>
ProblemSetResult ConvertInFormat(const RunContext& run, const std::string& collectionPath,
                                 const std::string& textPath, const std::string& format,
                                 const std::string& settingsPath) {
  const ReadContext context{textPath, settingsPath, {}, nullptr, &run};
  // `opened` owns the reader and has to live until the import returns; a failure to open is left
  // for ImportOpenedText to report.
  OpenedText<Problem> opened = OpenText<Problem>(textPath, format, context);
  return ImportOpenedText<Problem>(run, collectionPath, textPath, opened);
}

template <class Problem>
ProblemSetResult ImportOpenedText(const RunContext& run, const std::string& collectionPath,
                                  const std::string& textPath, OpenedText<Problem>& opened) {
  // Returns before InstallProblemSet is called, so a text that did not open leaves every member as
  // it was.
  if (!opened.reader) {
    ProblemSetResult set;
    set.result = FileFailure(RunOutcome::kCannotOpenText, textPath, opened.failure.cause);
    return set;
  }
  FormatReader<Problem>& reader = *opened.reader;
  // The three functions refer to the reader inside the caller's `opened` and keep nothing alive
  // themselves. Next gives false after a failure as well as at the end, so failed() is passed
  // along to tell the two apart.
  const ProblemSource<Problem> source{[&reader](Problem& p) { return reader.Next(p); },
                                      [&reader] { return reader.failed(); },
                                      [&reader] { return reader.cause(); }};
  return InstallProblemSet<Problem>(
      run, collectionPath, [&textPath] { return textPath; }, source,
      [&run, &textPath](const std::string& member) {
        // Asked of each member, not just the first: the text may itself be the file that
        // NAME-002.EXT would replace.
        return IsSameFile(run.files, textPath, member) ? "will not import " + textPath + " into itself"
                                                       : std::string();
      });
}

// The templates are defined in this source file, so callers can link only to the instantiations
// made here.
#define ZEB_PUBLIC_READING(Problem)                                                                  \
  template std::optional<PublicReading> PublicReadingOf<Problem>(                                  \
      const RunContext&, const std::string&, const std::string&, const std::function<bool(const Problem&)>&); \
  template ProblemSetResult ConvertInFormat<Problem>(const RunContext&, const std::string&, const std::string&, \
                                                     const std::string&, const std::string&);              \
  template ProblemSetResult ImportOpenedText<Problem>(const RunContext&, const std::string&, const std::string&, \
                                                      OpenedText<Problem>&);
ZEB_FOR_EACH_PROBLEM_TYPE(ZEB_PUBLIC_READING)
#undef ZEB_PUBLIC_READING

}  // namespace zeb
