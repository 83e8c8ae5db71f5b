// The run that builds a ZOLMAR collection from the problems of a text file.
// The new collection is written beside the old one and installed only when it
// is complete, so a text without problems, or a failure, leaves the old one.

#include "platform/file_system.h"
#include "platform/user_services.h"
#include "settings/settings.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_runs.h"

namespace zeb {
namespace {

RunResult Failure(RunOutcome outcome, const std::string& file) {
  return {outcome, 0, file, LastFileError()};
}

}  // namespace

RunResult TextToZolmar(std::string settingsPath, std::string collectionPath,
                       std::string textPath) {
  const int zeroOption = ReadSetting(setting::kZolmarInZero, settingsPath);
  std::unique_ptr<File> text = OpenFile(textPath, OpenMode::kRead);
  if (!text) return Failure(RunOutcome::kCannotOpenText, textPath);
  std::unique_ptr<PendingFile> collection = PendingFile::Create(collectionPath);
  if (!collection) return Failure(RunOutcome::kCannotCreateCollection, collectionPath);
  BusyIndicator busy;

  File& file = collection->file();
  const auto headerSize = static_cast<long>(kZolmarHeader.size());
  if (file.Write(kZolmarHeader.data(), headerSize) != headerSize)
    return Failure(RunOutcome::kWriteFailed, collectionPath);

  const ZolmarReadResult read = ReadZolmarText(file, *text, zeroOption);
  if (read.end == ZolmarReadEnd::kTextReadFailed) return Failure(RunOutcome::kReadFailed, textPath);
  if (read.end == ZolmarReadEnd::kCollectionWriteFailed)
    return Failure(RunOutcome::kWriteFailed, collectionPath);
  if (read.problems == 0) return {RunOutcome::kNoProblemFound, 0, textPath, ""};
  if (!collection->Commit()) return Failure(RunOutcome::kCannotCreateCollection, collectionPath);
  return {RunOutcome::kDone, read.problems, "", ""};
}

}  // namespace zeb
