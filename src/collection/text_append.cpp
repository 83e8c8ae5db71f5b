#include "collection/text_append.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "collection/collection_reading.h"
#include "collection/kind_description.h"
#include "platform/append_journal.h"
#include "platform/file_operations.h"
#include "platform/printable_text.h"
#include "platform/user_services.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

constexpr std::size_t kTextBlockBufferSize = 256 * 1024;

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

// The text's journal found by a run that holds the text's lock; an append
// it undid is told in `notices`.
std::optional<RunResult> UndoInterruptedAppend(FileSystem& files, File& text, const std::string& textPath,
                                               const std::string& journalPath,
                                               std::vector<UndoneAppend>& notices) {
  const JournalRecovery recovery = files.UndoInterruptedAppend(text, journalPath);
  switch (recovery.found) {
    case JournalFound::kUndone:
      notices.push_back({textPath, recovery.length});
      break;
    case JournalFound::kForeign:
    {
      RunResult refused = Refused(textPath, RunRefusal::kJournalInTheWay);
      refused.about = journalPath;
      return refused;
    }
    case JournalFound::kFailed:
      return FileFailure(RunOutcome::kWriteFailed, journalPath, recovery.cause);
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
  RunResult done;
  done.problems = problems;
  return done;
}

// Writes CR LF and the block at the end of the locked text, whole or not at
// all (see AppendCollectionText); an interrupted append it undoes first is
// told in `notices`.
RunResult AppendBlock(FileSystem& files, File& text, const std::string& textPath,
                      MemoryFile& collection, const BlockWriter& writeBlock,
                      std::vector<UndoneAppend>& notices) {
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

RunResult AppendCollectionText(const RunContext& context, const KindDescription& kind,
                               const std::string& settingsPath, const std::string& collectionPath,
                               const std::string& textPath, const BlockWriter& writeBlock) {
  FileSystem& files = context.files;
  ReadCollection read =
      OpenCollectionForReading(context, kind, settingsPath, collectionPath, MissingCollection::kMadeEmpty);
  if (!read.result.ok()) return read.result;
  BusyIndicator busy(context.services);
  MemoryFile collection(std::move(read.bytes));

  // The collection is locked by the run: appending to it as its own text would wait for ever.
  if (IsSameFile(files, collectionPath, textPath)) return Refused(textPath, RunRefusal::kTheCollectionItself);
  if (auto refused = RefusedOutput(files, textPath)) return *refused;
  std::unique_ptr<File> text;
  if (Status opened = OpenTextForAppending(files, textPath, &text); !opened.ok())
    return FileFailure(RunOutcome::kCannotCreateText, textPath, opened);
  // Another run may have put something else there meanwhile.
  if (auto refused = RefusedOutput(files, textPath)) return *refused;
  if (Status locked = text->Lock(); !locked.ok())
    return FileFailure(RunOutcome::kWriteFailed, textPath, locked);
  std::vector<UndoneAppend> notices;
  RunResult result = AppendBlock(files, *text, textPath, collection, writeBlock, notices);
  result.notices = std::move(notices);  // what the run mended is told whatever came of it
  return result;
}

}  // namespace zeb
