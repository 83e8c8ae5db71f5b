#include "collection/collection_runs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/append_journal.h"
#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/interrupted_append.h"
#include "platform/nothing_at_path.h"
#include "platform/output_target.h"
#include "platform/paths.h"
#include "platform/printable_text.h"
#include "platform/text_detection.h"
#include "platform/user_services.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

constexpr std::size_t kTextBlockBufferSize = 256 * 1024;

bool WriteAll(File& file, const void* bytes, long count) { return file.Write(bytes, count) == count; }

bool BeginsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> header) {
  return bytes.size() >= header.size() && std::equal(header.begin(), header.end(), bytes.begin());
}

// The text file, kept as it is; created only when there is nothing at its path.
std::unique_ptr<File> OpenTextForAppending(const std::string& path) {
  std::unique_ptr<File> text = OpenFile(path, OpenMode::kWrite);
  if (!text && NothingAtPath(path)) text = OpenFile(path, OpenMode::kCreate);
  return text;
}

// The file that `path` names, through links: its journal lies beside it.
std::string Resolved(const std::string& path) {
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(path, error);
  return error ? path : resolved.string();
}

std::optional<RunResult> RefusedOutput(const std::string& path) {
  const OutputRefusal refusal = CheckOutputTarget(path);
  if (refusal == OutputRefusal::kNone) return std::nullopt;
  return Refusal(path, OutputRefusalReason(refusal));
}

// The part of the collection that the writers can reach, in memory, so that a
// read error is told apart from a collection that simply ends early.
bool LoadCollection(File& file, FileOffset limit, std::vector<std::uint8_t>& bytes) {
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
void RemoveLegacyWorkFile(const std::string& workPath) {
  struct stat info;
  if (::lstat(workPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
    return;
  RemoveFile(workPath);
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
RunResult UpgradeFailure(const std::string& collectionPath) {
  return FileFailure(RunOutcome::kCannotUpgrade, collectionPath);
}

RunResult BuildUpgradedFile(const std::vector<std::uint8_t>& oldBytes, const std::string& collectionPath,
                            const std::string& workPrefix, std::span<const std::uint8_t> header,
                            const RecordCopier& copyRecords) {
  std::string workPath;
  std::unique_ptr<File> work = CreateOwnFile(workPrefix, workPath);
  if (!work) {
    RunResult failure = UpgradeFailure(collectionPath);
    failure.cause = "cannot create its work file in " + SiblingPath(workPrefix, "") + ": " + failure.cause;
    return failure;
  }
  MemoryFile old(oldBytes);
  const bool built = WriteAll(*work, header.data(), static_cast<long>(header.size())) &&
                     copyRecords(old, *work) && work->Sync();
  if (!built || !ReplaceFile(workPath, collectionPath)) {
    const RunResult failure = UpgradeFailure(collectionPath);
    ::unlink(workPath.c_str());
    return failure;
  }
  return {};
}

// The text's journal found by a run that holds the text's lock.
std::optional<RunResult> UndoInterruptedAppend(File& text, const std::string& textPath,
                                               const std::string& journalPath, RunResult& done) {
  const JournalRecovery recovery = RecoverAppend(DescriptorOf(text), journalPath);
  switch (recovery.found) {
    case JournalFound::kUndone:
      done.notices.push_back("an interrupted append to " + textPath + " was undone (cut back to " +
                             std::to_string(recovery.length) + " bytes)");
      break;
    case JournalFound::kForeign:
      return Refusal(textPath, "cannot be appended to: " + journalPath + " is in the way");
    case JournalFound::kFailed:
      SetFileError(recovery.error);
      return FileFailure(RunOutcome::kWriteFailed, journalPath);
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

// Writes CR LF and the block at the end of the locked text, whole or not at
// all (see AppendCollectionText).
RunResult AppendBlock(File& text, const std::string& textPath, MemoryFile& collection,
                      const BlockWriter& writeBlock, RunResult done) {
  const std::string journalPath = AppendJournalPath(Resolved(textPath));
  if (auto failure = UndoInterruptedAppend(text, textPath, journalPath, done)) {
    failure->notices = done.notices;
    return *failure;
  }
  const FileOffset oldLength = text.Seek(0, SeekOrigin::kEnd);
  if (oldLength < 0) return FileFailure(RunOutcome::kWriteFailed, textPath);
  const int fd = DescriptorOf(text);
  if (!WriteAppendJournal(fd, oldLength, journalPath)) {
    SetFileError(errno);
    return FileFailure(RunOutcome::kWriteFailed, journalPath);
  }
  RunResult result = done;
  {
    InterruptedAppendGuard guard(fd, oldLength, journalPath, InterruptedMessage(textPath));
    TextBlock block(text);
    char crLf[2];
    WriteCrLf(&block, crLf);
    result.problems = writeBlock(collection, block);
    if (!block.Flush() || !text.Sync()) {
      result = FileFailure(RunOutcome::kWriteFailed, textPath);
      result.notices = done.notices;
      // The text file gains the whole block or nothing.
      if (!text.Truncate(oldLength) || !text.Sync()) return result;  // the journal stays for the next run
    }
  }
  if (!RemoveAppendJournal(journalPath, false) && result.ok()) {
    // The block is whole, but the next run would undo it: say so now.
    SetFileError(errno);
    RunResult failure = FileFailure(RunOutcome::kWriteFailed, journalPath);
    failure.notices = done.notices;
    return failure;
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
    buffer_.clear();
  }
  return !failed_;
}

bool FileBeginsWith(const std::string& path, std::span<const std::uint8_t> header) {
  std::unique_ptr<File> file = OpenFile(path, OpenMode::kRead);
  if (!file) return false;
  std::vector<std::uint8_t> head(header.size());
  return file->Read(head.data(), static_cast<long>(head.size())) == static_cast<long>(head.size()) &&
         BeginsWith(head, header);
}

RunResult FileFailure(RunOutcome outcome, const std::string& file) {
  return {outcome, 0, file, LastFileError()};
}

RunResult Refusal(const std::string& file, std::string why) {
  return {RunOutcome::kRefused, 0, file, std::move(why), {}};
}

CollectionLock::CollectionLock(std::string path) : path_(std::move(path)) { Take(); }

CollectionLock::~CollectionLock() {
  if (fd_ >= 0) ::close(fd_);
}

void CollectionLock::Take() {
  if (fd_ < 0) fd_ = OpenLocked(path_);
}

RunResult AppendCollectionText(const std::string& collectionPath, const std::string& textPath,
                               const CollectionFormat& format, const BlockWriter& writeBlock) {
  std::unique_ptr<File> collectionFile = OpenFile(collectionPath, OpenMode::kRead);
  if (!collectionFile) return FileFailure(RunOutcome::kCannotOpenCollection, collectionPath);
  BusyIndicator busy;

  std::vector<std::uint8_t> bytes;
  if (!LoadCollection(*collectionFile, format.mostBytesRead, bytes))
    return FileFailure(RunOutcome::kReadFailed, collectionPath);
  collectionFile.reset();
  // What is not in the current layout after the upgrade is not read as if it were.
  if (!BeginsWith(bytes, format.header)) return {RunOutcome::kCannotUpgrade, 0, collectionPath, "", {}};
  MemoryFile collection(std::move(bytes));

  // The collection is locked by the run: appending to it as its own text would wait for ever.
  if (IsSameFile(collectionPath, textPath)) return Refusal(textPath, "is the collection itself");
  if (auto refused = RefusedOutput(textPath)) return *refused;
  std::unique_ptr<File> text = OpenTextForAppending(textPath);
  if (!text) return FileFailure(RunOutcome::kCannotCreateText, textPath);
  // Another run may have put something else there meanwhile.
  if (auto refused = RefusedOutput(textPath)) return *refused;
  if (!LockExclusive(DescriptorOf(*text))) {
    SetFileError(errno);
    return FileFailure(RunOutcome::kWriteFailed, textPath);
  }
  return AppendBlock(*text, textPath, collection, writeBlock, {});
}

RunResult BuildCollectionFromText(const std::string& collectionPath, const std::string& textPath,
                                  std::span<const std::uint8_t> header, const TextReader& readText) {
  std::unique_ptr<File> text = OpenFile(textPath, OpenMode::kRead);
  if (!text) return FileFailure(RunOutcome::kCannotOpenText, textPath);
  return InstallCollection(collectionPath, textPath, header,
                           [&](File& collection) { return readText(collection, *text); });
}

RunResult InstallCollection(const std::string& collectionPath, const std::string& textPath,
                            std::span<const std::uint8_t> header, const CollectionFiller& fill) {
  BusyIndicator busy;
  PreparedCollection prepared = PrepareCollection(collectionPath, textPath, header, fill);
  return CommitCollection(prepared);
}

PreparedCollection PrepareCollection(const std::string& collectionPath, const std::string& textPath,
                                     std::span<const std::uint8_t> header, const CollectionFiller& fill) {
  PreparedCollection prepared;
  prepared.collectionPath = collectionPath;
  if (auto refused = RefusedOutput(collectionPath)) {
    prepared.result = *refused;
    return prepared;
  }
  std::unique_ptr<PendingFile> collection = PendingFile::Create(collectionPath);
  if (!collection) {
    prepared.result = FileFailure(RunOutcome::kCannotCreateCollection, collectionPath);
    return prepared;
  }
  BusyIndicator busy;

  File& file = collection->file();
  if (!WriteAll(file, header.data(), static_cast<long>(header.size()))) {
    prepared.result = FileFailure(RunOutcome::kWriteFailed, collectionPath);
    return prepared;
  }
  const TextReadResult read = fill(file);
  if (read.end == TextReadEnd::kTextReadFailed) {
    prepared.result = FileFailure(RunOutcome::kReadFailed, textPath);
  } else if (read.end == TextReadEnd::kCollectionWriteFailed) {
    prepared.result = FileFailure(RunOutcome::kWriteFailed, collectionPath);
  } else if (read.problems == 0) {
    prepared.result = {RunOutcome::kNoProblemFound, 0, textPath, "", {}};
  } else {
    prepared.result = {RunOutcome::kDone, read.problems, "", "", {}};
    prepared.file = std::move(collection);
  }
  return prepared;
}

RunResult CommitCollection(PreparedCollection& prepared) {
  if (!prepared.file) return prepared.result;
  // An upgrade of the collection holds its lock from reading the old file to
  // installing the new one: the new collection waits for it, and is not
  // overwritten by it. (Only this one lock is held, so callers that install
  // many collections never wait for each other in a circle.)
  CollectionLock lock(prepared.collectionPath);
  const bool committed = prepared.file->Commit();
  prepared.file.reset();
  if (!committed) return FileFailure(RunOutcome::kCannotCreateCollection, prepared.collectionPath);
  return prepared.result;
}

RunResult UpgradeThroughWorkFile(const std::string& settingsPath, const std::string& collectionPath,
                                 std::string_view workFileName, std::span<const std::uint8_t> header,
                                 const OldLayout& oldLayout, const std::function<void()>& createEmpty,
                                 const RecordCopier& copyRecords) {
  if (NothingAtPath(collectionPath)) {
    createEmpty();
    return {};
  }
  // Reading a FIFO would wait for a writer, and a device is no collection.
  if (CheckOutputTarget(collectionPath) == OutputRefusal::kNotRegular)
    return Refusal(collectionPath, OutputRefusalReason(OutputRefusal::kNotRegular));
  std::unique_ptr<File> old = OpenFile(collectionPath, OpenMode::kRead);
  // A file that exists but cannot be opened is the user's data, not a gap; the
  // run reports that it cannot open it.
  if (!old) return {};
  std::vector<std::uint8_t> head(header.size());
  if (old->Read(head.data(), static_cast<long>(head.size())) != static_cast<long>(head.size())) return {};
  if (BeginsWith(head, header)) return {};

  const RunResult notOfTheKind = Refusal(collectionPath, std::string("is not a ") + oldLayout.kindName + " collection");
  if (FileSize(collectionPath) > oldLayout.largestSize) return notOfTheKind;
  std::vector<std::uint8_t> bytes;
  if (old->Seek(0, SeekOrigin::kStart) < 0 || !LoadCollection(*old, oldLayout.largestSize + 1, bytes))
    return UpgradeFailure(collectionPath);
  old.reset();
  if (static_cast<FileOffset>(bytes.size()) > oldLayout.largestSize ||
      !CouldBeOldLayout(bytes, header, oldLayout))
    return notOfTheKind;
  if (auto refused = RefusedOutput(collectionPath)) return *refused;

  const std::string workPath = SiblingPath(settingsPath, workFileName);
  // Left as it was, so that what the fixed name leads to is never in doubt.
  if (IsSameFile(workPath, collectionPath)) return {};
  RemoveLegacyWorkFile(workPath);
  return BuildUpgradedFile(bytes, collectionPath, workPath + ".", header, copyRecords);
}

}  // namespace zeb
