#include "viewer/format_export.h"

#include "formats/collection_problems.h"
#include "formats/format_registry.h"
#include "kinds/kinds.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"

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

FormatExportResult ExportInFormat(const RunContext& context, const KindDescription& kind,
                                  const std::string& settingsPath, const std::string& collectionPath,
                                  const std::string& format, const std::string& output) {
  FormatExportResult result;
  if (IsSameFile(context.files, collectionPath, output)) {
    result.failure = Refused(collectionPath, RunRefusal::kOverItself);
    return result;
  }
  if (std::optional<RunResult> refused = RefusedOutput(context.files, output)) {
    result.failure = *refused;
    return result;
  }
  return VisitProblemType(kind.kind, [&](auto problem) {
    using Problem = decltype(problem);
    const Format<Problem>* chosen = FindFormat<Problem>(format);
    if (!chosen || !chosen->makeWriter) {
      result.failure = UnknownFormat(format);
      return result;
    }
    std::unique_ptr<PendingFile> pending;
    if (Status created = PendingFile::Create(context.files, output, &pending); !created.ok()) {
      result.failure = FileFailure(RunOutcome::kCannotCreateOutput, output, created);
      return result;
    }
    WriteOptions options;
    options.settingsPath = settingsPath;
    options.run = &context;
    const auto writer = chosen->makeWriter(pending->file(), options);
    bool ok = true;
    const RunResult read = ReadCollectionProblems<Problem>(
        context, settingsPath, collectionPath, [&](const Problem& each, int) {
          if (!writer->Unwritable(each).empty()) {
            ++result.skipped;
            return;
          }
          ok = writer->Write(each) && ok;
          ++result.written;
        });
    if (!read.ok()) {
      result.failure = read;
      return result;
    }
    if (!writer->Finish() || !ok) {
      result.failure = FileFailure(RunOutcome::kWriteFailed, output, pending->file().error());
      return result;
    }
    if (Status committed = pending->Commit(); !committed.ok()) {
      result.failure = FileFailure(RunOutcome::kWriteFailed, output, committed);
    }
    return result;
  });
}

}  // namespace zeb::viewer
