#include "collection/collection_runs.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "collection/kind_description.h"
#include "platform/append_journal.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"
#include "platform/paths.h"
#include "platform/printable_text.h"
#include "platform/text_detection.h"
#include "platform/user_services.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

constexpr std::size_t kTextBlockBufferSize = 256 * 1024;


bool BeginsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> header) {
  return bytes.size() >= header.size() && std::equal(header.begin(), header.end(), bytes.begin());
}


// The text file, kept as it is; created only when there is nothing at its path.
Status OpenTextForAppending(FileSystem& files, const std::string& path,
                            std::unique_ptr<File>* text) {
  const Status opened = files.Open(path, OpenMode::kWrite, text);
  if (opened.ok() || !NothingAtPath(files, path)) return opened;
  return files.Open(path, OpenMode::kCreate, text);
}

// The file that `path` names, through links: its journal lies beside it.
std::string Resolved(FileSystem& files, const std::string& path) {
  std::string resolved;
  return files.ResolvePath(path, &resolved).ok() ? resolved : path;
}

std::optional<RunResult> RefusedOutput(FileSystem& files, const std::string& path) {
  const OutputRefusal refusal = CheckOutputTarget(files, path);
  if (refusal == OutputRefusal::kNone) return std::nullopt;
  return Refusal(path, OutputRefusalReason(refusal));
}

// At most `limit` bytes of `file` from its position, in memory. false on a
// read error (file.error() says why).
bool ReadBytes(File& file, FileOffset limit, std::vector<std::uint8_t>& bytes) {
  std::uint8_t chunk[64 * 1024];
  while (static_cast<FileOffset>(bytes.size()) < limit) {
    const long wanted = static_cast<long>(
        std::min<FileOffset>(sizeof chunk, limit - static_cast<FileOffset>(bytes.size())));
    const long got = file.Read(chunk, wanted);
    if (got < 0) return false;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return true;
}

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
    failure.cause = "cannot create its work file in " + SiblingPath(workPrefix, "") + ": " + failure.cause;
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

// The text's journal found by a run that holds the text's lock; an append
// it undid is told in `notices`.
std::optional<RunResult> UndoInterruptedAppend(FileSystem& files, File& text, const std::string& textPath,
                                               const std::string& journalPath,
                                               std::vector<std::string>& notices) {
  const JournalRecovery recovery = files.UndoInterruptedAppend(text, journalPath);
  switch (recovery.found) {
    case JournalFound::kUndone:
      notices.push_back(UndoneAppendNotice(textPath, recovery.length));
      break;
    case JournalFound::kForeign:
      return Refusal(textPath, "cannot be appended to: " + journalPath + " is in the way");
    case JournalFound::kFailed:
      return FileFailure(RunOutcome::kWriteFailed, journalPath,
                         Status::Error(recovery.error, journalPath));
    case JournalFound::kNone:
    case JournalFound::kStale:
      break;
  }
  return std::nullopt;
}

// What the signal guard prints: the text is as it was.
std::string InterruptedMessage(const std::string& textPath) {
  return "zebconv: interrupted; " + PrintableText(textPath) + " is as it was\n";
}

// CR LF and the block of `writeBlock` at the end of `text`: the problems
// written, or the failure (the caller cuts the text back then).
RunResult WriteBlock(File& text, const std::string& textPath, MemoryFile& collection,
                     const BlockWriter& writeBlock) {
  TextBlock block(text);
  char crLf[2];
  WriteCrLf(&block, crLf);
  const int problems = writeBlock(collection, block);
  const Status synced = block.Flush() ? text.Sync() : block.error();
  if (!synced.ok()) return FileFailure(RunOutcome::kWriteFailed, textPath, synced);
  return {RunOutcome::kDone, problems, "", "", {}};
}

// Writes CR LF and the block at the end of the locked text, whole or not at
// all (see AppendCollectionText); an interrupted append it undoes first is
// told in `notices`.
RunResult AppendBlock(FileSystem& files, File& text, const std::string& textPath,
                      MemoryFile& collection, const BlockWriter& writeBlock,
                      std::vector<std::string>& notices) {
  const std::string journalPath = AppendJournalPath(Resolved(files, textPath));
  if (auto failure = UndoInterruptedAppend(files, text, textPath, journalPath, notices)) return *failure;
  const FileOffset oldLength = text.Seek(0, SeekOrigin::kEnd);
  if (oldLength < 0) return FileFailure(RunOutcome::kWriteFailed, textPath, text.error());
  std::unique_ptr<AppendGuard> guard;
  if (Status begun = files.BeginAppend(text, oldLength, journalPath, InterruptedMessage(textPath), &guard);
      !begun.ok())
    return FileFailure(RunOutcome::kWriteFailed, journalPath, begun);
  const RunResult result = WriteBlock(text, textPath, collection, writeBlock);
  // The text file gains the whole block or nothing.
  if (!result.ok() && !(text.Truncate(oldLength).ok() && text.Sync().ok()))
    return result;  // the journal stays for the next run
  if (Status finished = guard->Finish(); !finished.ok() && result.ok()) {
    // The block is whole, but the next run would undo it: say so now.
    return FileFailure(RunOutcome::kWriteFailed, journalPath, finished);
  }
  return result;
}

}  // namespace

TextBlock::TextBlock(File& text) : text_(text) { buffer_.reserve(kTextBlockBufferSize); }

long TextBlock::Write(const void* bytes, long count) {
  if (failed_) return -1;
  const auto* begin = static_cast<const char*>(bytes);
  buffer_.insert(buffer_.end(), begin, begin + count);
  written_ += count;
  if (buffer_.size() >= kTextBlockBufferSize) Flush();
  return count;
}

bool TextBlock::Flush() {
  if (!failed_ && !buffer_.empty()) {
    failed_ = !WriteAll(text_, buffer_.data(), static_cast<long>(buffer_.size()));
    if (failed_) Fail(text_.error());
    buffer_.clear();
  }
  return !failed_;
}

// A block is only ever appended to.
long TextBlock::Read(void*, long) {
  Fail(EBADF, "");
  return -1;
}

FileOffset TextBlock::Seek(FileOffset, SeekOrigin) {
  Fail(ESPIPE, "");
  return -1;
}

Status TextBlock::Truncate(FileOffset) { return Status::Error(EINVAL, ""); }

Status TextBlock::Sync() {
  if (!Flush()) return error();
  return text_.Sync();
}

Status TextBlock::SetPermissions(unsigned permissions) { return text_.SetPermissions(permissions); }

bool FileBeginsWith(FileSystem& files, const std::string& path,
                    std::span<const std::uint8_t> header) {
  std::unique_ptr<File> file;
  if (!files.Open(path, OpenMode::kRead, &file).ok()) return false;
  std::vector<std::uint8_t> head(header.size());
  return file->Read(head.data(), static_cast<long>(head.size())) == static_cast<long>(head.size()) &&
         BeginsWith(head, header);
}

RunResult FileFailure(RunOutcome outcome, const std::string& file, const Status& cause) {
  return {outcome, 0, file, cause.ok() ? "" : cause.message(), {}};
}

RunResult Refusal(const std::string& file, std::string why) {
  return {RunOutcome::kRefused, 0, file, std::move(why), {}};
}

CollectionLock::CollectionLock(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {
  Take();
}

void CollectionLock::Take() {
  if (!held_) (void)files_.OpenLocked(path_, &held_);
}

RunResult LoadCollection(FileSystem& files, const KindDescription& kind, const std::string& path,
                         std::vector<std::uint8_t>& bytes) {
  std::unique_ptr<File> file;
  if (Status opened = files.Open(path, OpenMode::kRead, &file); !opened.ok())
    return FileFailure(RunOutcome::kCannotOpenCollection, path, opened);
  if (!ReadBytes(*file, kind.mostBytes, bytes)) return FileFailure(RunOutcome::kReadFailed, path, file->error());
  if (!BeginsWith(bytes, kind.header)) return {RunOutcome::kCannotUpgrade, 0, path, "", {}};
  return {};
}

RunResult UpgradeUnderLock(const RunContext& context, const KindDescription& kind,
                           const std::string& settingsPath, const std::string& collectionPath,
                           CollectionLock& lock) {
  RunResult upgraded = kind.upgrade(context, settingsPath, collectionPath);
  lock.Take();
  return upgraded;
}

RunResult AppendCollectionText(const RunContext& context, const KindDescription& kind,
                               const std::string& collectionPath, const std::string& textPath,
                               const BlockWriter& writeBlock) {
  FileSystem& files = context.files;
  BusyIndicator busy(context.services);
  std::vector<std::uint8_t> bytes;
  if (RunResult loaded = LoadCollection(files, kind, collectionPath, bytes); !loaded.ok())
    return loaded;
  MemoryFile collection(std::move(bytes));

  // The collection is locked by the run: appending to it as its own text would wait for ever.
  if (IsSameFile(files, collectionPath, textPath)) return Refusal(textPath, "is the collection itself");
  if (auto refused = RefusedOutput(files, textPath)) return *refused;
  std::unique_ptr<File> text;
  if (Status opened = OpenTextForAppending(files, textPath, &text); !opened.ok())
    return FileFailure(RunOutcome::kCannotCreateText, textPath, opened);
  // Another run may have put something else there meanwhile.
  if (auto refused = RefusedOutput(files, textPath)) return *refused;
  if (Status locked = text->Lock(); !locked.ok())
    return FileFailure(RunOutcome::kWriteFailed, textPath, locked);
  std::vector<std::string> notices;
  RunResult result = AppendBlock(files, *text, textPath, collection, writeBlock, notices);
  result.notices = std::move(notices);  // what the run mended is told whatever came of it
  return result;
}

RunResult BuildCollectionFromText(const RunContext& context, const KindDescription& kind,
                                  const std::string& settingsPath, const std::string& collectionPath,
                                  const std::string& textPath) {
  const int inputOption = ReadSetting(context, kind.textInOption, settingsPath);
  std::unique_ptr<File> text;
  if (Status opened = context.files.Open(textPath, OpenMode::kRead, &text); !opened.ok())
    return FileFailure(RunOutcome::kCannotOpenText, textPath, opened);
  return InstallCollection(context, kind, collectionPath, textPath, [&](File& collection) {
    TextReadResult read = kind.readText(collection, *text, inputOption);
    if (read.end == TextReadEnd::kTextReadFailed && read.cause.ok()) read.cause = text->error();
    return read;
  });
}

RunResult InstallCollection(const RunContext& context, const KindDescription& kind,
                            const std::string& collectionPath, const std::string& textPath,
                            const CollectionFiller& fill, const CollectionLock* held) {
  BusyIndicator busy(context.services);
  PreparedCollection prepared = PrepareCollection(context, kind, collectionPath, textPath, fill);
  return CommitCollection(prepared, held);
}

PreparedCollection PrepareCollection(const RunContext& context, const KindDescription& kind,
                                     const std::string& collectionPath,
                                     const std::string& textPath, const CollectionFiller& fill) {
  const std::span<const std::uint8_t> header = kind.header;
  PreparedCollection prepared;
  prepared.files = &context.files;
  prepared.collectionPath = collectionPath;
  if (auto refused = RefusedOutput(context.files, collectionPath)) {
    prepared.result = *refused;
    return prepared;
  }
  std::unique_ptr<PendingFile> collection;
  if (Status created = PendingFile::Create(context.files, collectionPath, &collection);
      !created.ok()) {
    prepared.result = FileFailure(RunOutcome::kCannotCreateCollection, collectionPath, created);
    return prepared;
  }
  BusyIndicator busy(context.services);

  File& file = collection->file();
  if (!WriteAll(file, header.data(), static_cast<long>(header.size()))) {
    prepared.result = FileFailure(RunOutcome::kWriteFailed, collectionPath, file.error());
    return prepared;
  }
  const TextReadResult read = fill(file);
  if (read.end == TextReadEnd::kTextReadFailed) {
    prepared.result = FileFailure(RunOutcome::kReadFailed, textPath, read.cause);
  } else if (read.end == TextReadEnd::kCollectionWriteFailed) {
    prepared.result = FileFailure(RunOutcome::kWriteFailed, collectionPath, file.error());
  } else if (read.problems == 0) {
    prepared.result = {RunOutcome::kNoProblemFound, 0, textPath, "", {}};
  } else {
    prepared.result = {RunOutcome::kDone, read.problems, "", "", {}};
    prepared.file = std::move(collection);
  }
  return prepared;
}

RunResult CommitCollection(PreparedCollection& prepared, const CollectionLock* held) {
  if (!prepared.file) return prepared.result;
  // An upgrade of the collection holds its lock from reading the old file to
  // installing the new one: the new collection waits for it, and is not
  // overwritten by it. (Only this one lock is held, so callers that install
  // many collections never wait for each other in a circle.) A caller that
  // holds it already keeps it; a second lock would wait for the first.
  std::optional<CollectionLock> lock;
  if (!held) lock.emplace(*prepared.files, prepared.collectionPath);
  const Status committed = prepared.file->Commit();
  prepared.file.reset();
  if (!committed.ok())
    return FileFailure(RunOutcome::kCannotCreateCollection, prepared.collectionPath, committed);
  return prepared.result;
}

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
    return Refusal(collectionPath, OutputRefusalReason(OutputRefusal::kNotRegular));
  std::unique_ptr<File> old;
  // A file that exists but cannot be opened is the user's data, not a gap; the
  // run reports that it cannot open it.
  if (!files.Open(collectionPath, OpenMode::kRead, &old).ok()) return {};
  std::vector<std::uint8_t> head(header.size());
  const long got = old->Read(head.data(), static_cast<long>(head.size()));
  if (got < 0) return UpgradeFailure(collectionPath, old->error());
  if (got != static_cast<long>(head.size())) return {};  // too short to be either layout
  if (BeginsWith(head, header)) return {};

  const RunResult notOfTheKind = Refusal(collectionPath, "is not a " + std::string(kind.label) + " collection");
  std::vector<std::uint8_t> bytes;
  if (old->Seek(0, SeekOrigin::kStart) < 0 || !ReadBytes(*old, oldLayout.largestSize + 1, bytes))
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
