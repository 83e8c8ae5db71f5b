#include "collection/collection_runs.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/file_system.h"
#include "platform/nothing_at_path.h"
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

// The text file, kept as it is; created only when there is nothing at its path.
std::unique_ptr<File> OpenTextForAppending(const std::string& path) {
  std::unique_ptr<File> text = OpenFile(path, OpenMode::kWrite);
  if (!text && NothingAtPath(path)) text = OpenFile(path, OpenMode::kCreate);
  return text;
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

bool BuildUpgradedFile(File& old, const std::string& workPath,
                       std::span<const std::uint8_t> header, const RecordCopier& copyRecords) {
  std::unique_ptr<File> work = OpenFile(workPath, OpenMode::kCreate);
  if (!work) return false;
  if (!WriteAll(*work, header.data(), static_cast<long>(header.size()))) return false;
  if (old.Seek(0, SeekOrigin::kStart) < 0) return false;
  return copyRecords(old, *work) && work->Sync();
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
  if (!BeginsWith(bytes, format.header)) return {RunOutcome::kCannotUpgrade, 0, collectionPath, ""};
  MemoryFile collection(std::move(bytes));

  std::unique_ptr<File> text = OpenTextForAppending(textPath);
  if (!text) return FileFailure(RunOutcome::kCannotCreateText, textPath);

  const FileOffset oldLength = text->Seek(0, SeekOrigin::kEnd);
  if (oldLength < 0) return FileFailure(RunOutcome::kWriteFailed, textPath);
  TextBlock block(*text);
  char crLf[2];
  WriteCrLf(&block, crLf);
  const int problems = writeBlock(collection, block);
  if (!block.Flush()) {
    const RunResult failure = FileFailure(RunOutcome::kWriteFailed, textPath);
    text->Truncate(oldLength);  // the text file gains the whole block or nothing
    return failure;
  }
  return {RunOutcome::kDone, problems, "", ""};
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
    prepared.result = {RunOutcome::kNoProblemFound, 0, textPath, ""};
  } else {
    prepared.result = {RunOutcome::kDone, read.problems, "", ""};
    prepared.file = std::move(collection);
  }
  return prepared;
}

RunResult CommitCollection(PreparedCollection& prepared) {
  if (!prepared.file) return prepared.result;
  const bool committed = prepared.file->Commit();
  prepared.file.reset();
  if (!committed) return FileFailure(RunOutcome::kCannotCreateCollection, prepared.collectionPath);
  return prepared.result;
}

void UpgradeThroughWorkFile(const std::string& settingsPath, const std::string& collectionPath,
                            std::string_view workFileName, std::span<const std::uint8_t> header,
                            const std::function<void()>& createEmpty,
                            const RecordCopier& copyRecords) {
  std::unique_ptr<File> old = OpenFile(collectionPath, OpenMode::kRead);
  if (!old) {
    // A file that exists but cannot be opened is the user's data, not a gap.
    if (NothingAtPath(collectionPath)) createEmpty();
    return;
  }
  std::vector<std::uint8_t> head(header.size());
  if (old->Read(head.data(), static_cast<long>(head.size())) != static_cast<long>(head.size())) return;
  if (BeginsWith(head, header)) return;

  const std::string workPath = SiblingPath(settingsPath, workFileName);
  // A collection that is itself named like the work file would be emptied by
  // creating the work file.
  if (IsSameFile(workPath, collectionPath)) return;
  if (FileExists(workPath)) RemoveFile(workPath);

  const bool built = BuildUpgradedFile(*old, workPath, header, copyRecords);
  old.reset();
  if (!built || !ReplaceFile(workPath, collectionPath)) RemoveFile(workPath);
}

}  // namespace zeb
