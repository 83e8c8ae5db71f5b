/*
 * Writes the problems of the requested collections, in the order of the request, into a single
 * output in a public format. The kind is turned into its problem type, the format is looked up,
 * and the output is compared with the collections before it is opened; then the reader's callback
 * hands the writer the problems that the format can hold. A refusal or a failed read ends the run
 * early, with its cause in the report.
 */
#include "formats/collection_export.h"

#include "formats/collection_problems.h"
#include "formats/format_registry.h"
#include "formats/text_output.h"
#include "kinds/kinds.h"
#include "platform/file_operations.h"

namespace zeb {
namespace {

// An export of a collection over itself, refused in its own words; the
// other inputs (the settings file) TextOutput refuses.
std::optional<RunResult> OverItself(FileSystem& files, const FormatExport& request) {
  if (request.output == "-") return std::nullopt;
  for (const std::string& collection : request.collections)
    if (IsSameFile(files, collection, request.output)) return Refused(collection, RunRefusal::kOverItself);
  return std::nullopt;
}

}  // namespace

template <class Problem>
ExportReport ExportCollections(const RunContext& context, const FormatExport& request,
                               const LeftOutProblem& leftOut) {
  ExportReport report;
  const Format<Problem>* format = FindFormat<Problem>(request.format);
  if (!format || !format->makeWriter) {
    report.result = UnknownFormat(request.format, FormatNames<Problem>());
    return report;
  }
  // Stands before Open, so that a request refused here never gets as far as opening its output.
  if (std::optional<RunResult> refused = OverItself(context.files, request)) {
    report.result = *refused;
    return report;
  }
  std::unique_ptr<TextOutput<Problem>> output;
  if (RunResult opened = TextOutput<Problem>::Open(context.files, *format, request.output,
                                                        {request.write.settingsPath}, request.write, &output);
      !opened.ok()) {
    report.result = opened;
    return report;
  }
  int written = 0;
  for (const std::string& collection : request.collections) {
    const RunResult read = ReadCollectionProblems<Problem>(
        context, request.write.settingsPath, collection, [&](const Problem& problem, int slot) {
          // A problem that the format cannot hold is counted even when no `leftOut` is given, and
          // the run goes on: of 100 problems with 3 such, 97 go to the writer and `skipped` is 3.
          if (const std::string why = output->Unwritable(problem); !why.empty()) {
            if (leftOut) leftOut(collection, slot, why);
            ++report.skipped;
            return;
          }
          output->Write(problem);
          ++written;
        });
    if (!read.ok()) {
      report.result = read;
      return report;
    }
  }
  report.result = output->Finish();
  // Must follow Finish, whose result replaces the whole of `report.result`, the count included.
  report.result.problems = written;
  return report;
}

ExportReport ExportCollections(const RunContext& context, PuzzleKind kind, const FormatExport& request,
                               const LeftOutProblem& leftOut) {
  // `problem` serves only to name the type.
  return VisitProblemType(kind, [&](auto problem) {
    return ExportCollections<decltype(problem)>(context, request, leftOut);
  });
}

#define ZEB_COLLECTION_EXPORT(Problem)                                                              \
  template ExportReport ExportCollections<Problem>(const RunContext&, const FormatExport&, \
                                                   const LeftOutProblem&);
// The template's body stands in this source file, so it is instantiated here for each problem type
// that callers elsewhere link against.
ZEB_FOR_EACH_PROBLEM_TYPE(ZEB_COLLECTION_EXPORT)
#undef ZEB_COLLECTION_EXPORT

}  // namespace zeb
