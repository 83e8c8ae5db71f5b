#include "collection/collection_upgrade.h"

#include <unistd.h>

#include <memory>
#include <vector>

#include "collection/collection_reading.h"
#include "collection/kind_description.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"
#include "platform/paths.h"
#include "platform/text_detection.h"

namespace zeb {
namespace {

// A work file that an earlier version of the program left under the fixed
// name: removed only when it is a plain file of this user (never through a
// link, never another user's).
void RemoveLegacyWorkFile(FileSystem& files, const std::string& workPath) {
  FileInfo info;
  if (!files.LinkStat(workPath, &info).ok() || info.type != FileType::kRegular ||
      info.owner != ::geteuid())
    return;
  (void)files.Remove(workPath);
}

// A version-2 header with a byte or two changed is a damaged collection of
// the current layout, never an old one: old files begin with a status word.
bool IsDamagedHeader(std::span<const std::uint8_t> head, std::span<const std::uint8_t> header) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < header.size(); ++i) differing += head[i] != header[i];
  return differing <= 2;
}

bool CouldBeOldLayout(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> header,
                      const OldLayout& oldLayout) {
  return !IsPlainText(bytes) && !IsDamagedHeader(bytes.first(header.size()), header) &&
         (!oldLayout.firstRecordPossible || oldLayout.firstRecordPossible(bytes));
}

// The cause of a failed upgrade, for its message.
RunResult UpgradeFailure(const std::string& collectionPath, const Status& cause) {
  return FileFailure(RunOutcome::kCannotUpgrade, collectionPath, cause);
}

// The version-2 form written to `work`: the header, then the copied records.
Status WriteUpgradedFile(const std::vector<std::uint8_t>& oldBytes, File& work,
                         const std::string& workPath, std::span<const std::uint8_t> header,
                         const RecordCopier& copyRecords) {
  if (!WriteAll(work, header.data(), static_cast<long>(header.size()))) return work.error();
  MemoryFile old(oldBytes);
  if (!copyRecords(old, work)) return CauseIn(work, old, workPath);
  return work.Sync();
}

RunResult BuildUpgradedFile(FileSystem& files, const std::vector<std::uint8_t>& oldBytes,
                            const std::string& collectionPath, const std::string& workPrefix,
                            std::span<const std::uint8_t> header, const RecordCopier& copyRecords) {
  std::string workPath;
  std::unique_ptr<File> work;
  if (Status created = files.CreateOwn(workPrefix, &work, &workPath); !created.ok()) {
    RunResult failure = UpgradeFailure(collectionPath, created);
    failure.about = SiblingPath(workPrefix, "");
    return failure;
  }
  Status built = WriteUpgradedFile(oldBytes, *work, workPath, header, copyRecords);
  if (built.ok()) built = ReplaceFile(files, workPath, collectionPath);
  if (!built.ok()) {
    files.Discard(workPath);
    return UpgradeFailure(collectionPath, built);
  }
  return {};
}

}  // namespace

RunResult UpgradeThroughWorkFile(const RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath,
                                 const std::string& collectionPath) {
  FileSystem& files = context.files;
  const std::span<const std::uint8_t> header = kind.header;
  const OldLayout& oldLayout = kind.oldLayout;
  if (NothingAtPath(files, collectionPath)) {
    (void)kind.createEmpty(context, collectionPath, true);  // a failure shows when the run opens it
    return {};
  }
  // Reading a FIFO would wait for a writer, and a device is no collection.
  if (CheckOutputTarget(files, collectionPath) == OutputRefusal::kNotRegular)
    return Refused(collectionPath, RunRefusal::kNotRegular);
  std::unique_ptr<File> old;
  // A file that exists but cannot be opened is the user's data, not a gap; the
  // run reports that it cannot open it.
  if (!files.Open(collectionPath, OpenMode::kRead, &old).ok()) return {};
  std::vector<std::uint8_t> head(header.size());
  const long got = old->Read(head.data(), static_cast<long>(head.size()));
  if (got < 0) return UpgradeFailure(collectionPath, old->error());
  if (got != static_cast<long>(head.size())) return {};  // too short to be either layout
  if (BeginsWith(head, header)) return {};

  RunResult notOfTheKind = Refused(collectionPath, RunRefusal::kNotOfTheKind);
  notOfTheKind.kind = &kind;
  std::vector<std::uint8_t> bytes;
  if (old->Seek(0, SeekOrigin::kStart) < 0 || !ReadAtMost(*old, oldLayout.largestSize + 1, bytes))
    return UpgradeFailure(collectionPath, old->error());
  old.reset();
  if (static_cast<FileOffset>(bytes.size()) > oldLayout.largestSize ||
      !CouldBeOldLayout(bytes, header, oldLayout))
    return notOfTheKind;
  if (auto refused = RefusedOutput(files, collectionPath)) return *refused;

  const std::string workPath = SiblingPath(settingsPath, kind.workFileName);
  // Left as it was, so that what the fixed name leads to is never in doubt.
  if (IsSameFile(files, workPath, collectionPath)) return {};
  RemoveLegacyWorkFile(files, workPath);
  return BuildUpgradedFile(files, bytes, collectionPath, workPath + ".", header, kind.copyOldRecords);
}

}  // namespace zeb
