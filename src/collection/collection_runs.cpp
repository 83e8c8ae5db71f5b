#include "collection/collection_runs.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "platform/file_operations.h"
#include "platform/paths.h"
#include "platform/user_services.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

constexpr std::size_t kTextBlockBufferSize = 256 * 1024;

bool WriteAll(File& file, const void* bytes, long count) { return file.Write(bytes, count) == count; }

bool BeginsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> header) {
  return bytes.size() >= header.size() && std::equal(header.begin(), header.end(), bytes.begin());
}

// The cause of a failure in which one of two handles failed: the one that
// holds an error. Each run stops at its first failure, so at most one does.
Status CauseIn(const File& first, const File& second, const std::string& path) {
  if (!first.error().ok()) return first.error();
  if (!second.error().ok()) return second.error();
  return Status::Error(EIO, path);
}

// The text file, kept as it is; created only when there is nothing at its path.
Status OpenTextForAppending(FileSystem& files, const std::string& path,
                            std::unique_ptr<File>* text) {
  const Status opened = files.Open(path, OpenMode::kWrite, text);
  if (opened.ok() || !NothingAtPath(files, path)) return opened;
  return files.Open(path, OpenMode::kCreate, text);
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

Status BuildUpgradedFile(FileSystem& files, File& old, const std::string& workPath,
                         std::span<const std::uint8_t> header, const RecordCopier& copyRecords) {
  std::unique_ptr<File> work;
  if (Status opened = files.Open(workPath, OpenMode::kCreate, &work); !opened.ok()) return opened;
  if (!WriteAll(*work, header.data(), static_cast<long>(header.size()))) return work->error();
  if (old.Seek(0, SeekOrigin::kStart) < 0) return old.error();
  if (!copyRecords(old, *work)) return CauseIn(*work, old, workPath);
  return work->Sync();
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
  return {outcome, 0, file, cause.ok() ? "" : cause.message()};
}

RunResult AppendCollectionText(const RunContext& context, const std::string& collectionPath,
                               const std::string& textPath, const CollectionFormat& format,
                               const BlockWriter& writeBlock, const Status& upgrade) {
  std::unique_ptr<File> collectionFile;
  if (Status opened = context.files.Open(collectionPath, OpenMode::kRead, &collectionFile);
      !opened.ok())
    return FileFailure(RunOutcome::kCannotOpenCollection, collectionPath, opened);
  BusyIndicator busy(context.services);

  std::vector<std::uint8_t> bytes;
  if (!LoadCollection(*collectionFile, format.mostBytesRead, bytes))
    return FileFailure(RunOutcome::kReadFailed, collectionPath, collectionFile->error());
  collectionFile.reset();
  // What is not in the current layout after the upgrade is not read as if it were.
  if (!BeginsWith(bytes, format.header))
    return FileFailure(RunOutcome::kCannotUpgrade, collectionPath, upgrade);
  MemoryFile collection(std::move(bytes));

  std::unique_ptr<File> text;
  if (Status opened = OpenTextForAppending(context.files, textPath, &text); !opened.ok())
    return FileFailure(RunOutcome::kCannotCreateText, textPath, opened);

  const FileOffset oldLength = text->Seek(0, SeekOrigin::kEnd);
  if (oldLength < 0) return FileFailure(RunOutcome::kWriteFailed, textPath, text->error());
  TextBlock block(*text);
  char crLf[2];
  WriteCrLf(&block, crLf);
  const int problems = writeBlock(collection, block);
  if (!block.Flush()) {
    const RunResult failure = FileFailure(RunOutcome::kWriteFailed, textPath, block.error());
    text->Truncate(oldLength);  // the text file gains the whole block or nothing
    return failure;
  }
  return {RunOutcome::kDone, problems, "", ""};
}

RunResult BuildCollectionFromText(const RunContext& context, const std::string& collectionPath,
                                  const std::string& textPath,
                                  std::span<const std::uint8_t> header, const TextReader& readText) {
  std::unique_ptr<File> text;
  if (Status opened = context.files.Open(textPath, OpenMode::kRead, &text); !opened.ok())
    return FileFailure(RunOutcome::kCannotOpenText, textPath, opened);
  return InstallCollection(context, collectionPath, textPath, header, [&](File& collection) {
    TextReadResult read = readText(collection, *text);
    if (read.end == TextReadEnd::kTextReadFailed) read.cause = text->error();
    return read;
  });
}

RunResult InstallCollection(const RunContext& context, const std::string& collectionPath,
                            const std::string& textPath, std::span<const std::uint8_t> header,
                            const CollectionFiller& fill) {
  BusyIndicator busy(context.services);
  PreparedCollection prepared = PrepareCollection(context, collectionPath, textPath, header, fill);
  return CommitCollection(prepared);
}

PreparedCollection PrepareCollection(const RunContext& context, const std::string& collectionPath,
                                     const std::string& textPath,
                                     std::span<const std::uint8_t> header,
                                     const CollectionFiller& fill) {
  PreparedCollection prepared;
  prepared.collectionPath = collectionPath;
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
    prepared.result = {RunOutcome::kNoProblemFound, 0, textPath, ""};
  } else {
    prepared.result = {RunOutcome::kDone, read.problems, "", ""};
    prepared.file = std::move(collection);
  }
  return prepared;
}

RunResult CommitCollection(PreparedCollection& prepared) {
  if (!prepared.file) return prepared.result;
  const Status committed = prepared.file->Commit();
  prepared.file.reset();
  if (!committed.ok())
    return FileFailure(RunOutcome::kCannotCreateCollection, prepared.collectionPath, committed);
  return prepared.result;
}

Status UpgradeThroughWorkFile(const RunContext& context, const std::string& settingsPath,
                              const std::string& collectionPath, std::string_view workFileName,
                              std::span<const std::uint8_t> header,
                              const std::function<Status()>& createEmpty,
                              const RecordCopier& copyRecords) {
  FileSystem& files = context.files;
  std::unique_ptr<File> old;
  if (Status opened = files.Open(collectionPath, OpenMode::kRead, &old); !opened.ok()) {
    // A file that exists but cannot be opened is the user's data, not a gap.
    if (NothingAtPath(files, collectionPath)) return createEmpty();
    return opened;
  }
  std::vector<std::uint8_t> head(header.size());
  const long got = old->Read(head.data(), static_cast<long>(head.size()));
  if (got < 0) return old->error();
  if (got != static_cast<long>(head.size())) return {};  // too short to be either layout
  if (BeginsWith(head, header)) return {};

  const std::string workPath = SiblingPath(settingsPath, workFileName);
  // A collection that is itself named like the work file would be emptied by
  // creating the work file.
  if (IsSameFile(files, workPath, collectionPath)) return {};
  if (FileExists(files, workPath)) files.Remove(workPath);

  Status upgraded = BuildUpgradedFile(files, *old, workPath, header, copyRecords);
  old.reset();
  if (upgraded.ok()) upgraded = ReplaceFile(files, workPath, collectionPath);
  if (!upgraded.ok()) files.Remove(workPath);
  return upgraded;
}

}  // namespace zeb
