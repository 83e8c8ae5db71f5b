// The two NukaNuka conversion runs. Each reports what happened; neither
// leaves a user's file half-done: the text file gains the whole block or
// nothing, and a new collection is written beside the old one and installed
// only when it is complete, so a text without problems, or a failure, leaves
// the old one.

#include "nukanuka/nukanuka_runs.h"

#include <algorithm>

#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_reader.h"
#include "nukanuka/nukanuka_writer.h"
#include "platform/file_system.h"
#include "platform/nothing_at_path.h"
#include "platform/user_services.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

// The writer never reads past the 50th record, and no record is longer than
// 4 + 255 x 255 bytes.
constexpr FileOffset kMostBytesRead = 16 + kNukaNukaSlots * (4 + 255 * 255);

RunResult Failure(RunOutcome outcome, const std::string& file) {
  return {outcome, 0, file, LastFileError()};
}

// The part of the collection that the writer can reach, in memory: the writer
// walks the records from the start for every slot, and a read error is then
// told apart from a record that simply ends early.
bool LoadCollection(File& file, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::uint8_t chunk[64 * 1024];
  while (static_cast<FileOffset>(bytes.size()) < kMostBytesRead) {
    const long wanted = static_cast<long>(
        std::min<FileOffset>(sizeof chunk, kMostBytesRead - static_cast<FileOffset>(bytes.size())));
    const long got = file.Read(chunk, wanted);
    if (got < 0) return false;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return true;
}

// Hands what the writer puts down to `target` in large writes. After the first
// failed write every later one fails too, so the caller learns of it at the end.
class WriteBuffer : public File {
 public:
  explicit WriteBuffer(File& target) : target_(target) { buffer_.reserve(kSize); }

  long Write(const void* bytes, long count) override {
    if (failed_) return -1;
    const auto* begin = static_cast<const char*>(bytes);
    buffer_.insert(buffer_.end(), begin, begin + count);
    accepted_ += count;
    if (buffer_.size() >= kSize) Flush();
    return count;
  }
  // Writes what is still held. false when any write failed.
  bool Flush() {
    if (!failed_ && !buffer_.empty()) {
      const auto size = static_cast<long>(buffer_.size());
      failed_ = target_.Write(buffer_.data(), size) != size;
      buffer_.clear();
    }
    return !failed_;
  }
  FileOffset accepted() const { return accepted_; }

  long Read(void*, long) override { return -1; }
  FileOffset Seek(FileOffset, SeekOrigin) override { return -1; }
  bool Truncate(FileOffset) override { return false; }
  bool Sync() override { return Flush() && target_.Sync(); }

 private:
  static constexpr std::size_t kSize = 256 * 1024;
  File& target_;
  std::vector<char> buffer_;
  FileOffset accepted_ = 0;
  bool failed_ = false;
};

// The text file, kept as it is; created only when there is nothing at its path,
// since creating empties a file.
std::unique_ptr<File> OpenTextForAppending(const std::string& path) {
  std::unique_ptr<File> text = OpenFile(path, OpenMode::kWrite);
  if (!text && NothingAtPath(path)) text = OpenFile(path, OpenMode::kCreate);
  return text;
}

}  // namespace

RunResult NukaNukaToText(std::string settingsPath, std::string collectionPath,
                         std::string textPath) {
  const NukaNukaTextFlags flags = ReadNukaNukaTextFlags(settingsPath);
  UpgradeNukaNukaFile(settingsPath, collectionPath);

  std::unique_ptr<File> collectionFile = OpenFile(collectionPath, OpenMode::kRead);
  if (!collectionFile) return Failure(RunOutcome::kCannotOpenCollection, collectionPath);
  BusyIndicator busy;
  std::vector<std::uint8_t> collectionBytes;
  if (!LoadCollection(*collectionFile, collectionBytes))
    return Failure(RunOutcome::kReadFailed, collectionPath);
  collectionFile.reset();
  MemoryFile collection(std::move(collectionBytes));
  // Whatever is not in the current layout after the upgrade is not read as if it were.
  if (!HasNukaNukaHeader(collection)) return {RunOutcome::kCannotUpgrade, 0, collectionPath, ""};

  std::unique_ptr<File> text = OpenTextForAppending(textPath);
  if (!text) return Failure(RunOutcome::kCannotCreateText, textPath);
  const FileOffset oldLength = text->Seek(0, SeekOrigin::kEnd);
  if (oldLength < 0) return Failure(RunOutcome::kWriteFailed, textPath);

  WriteBuffer block(*text);
  char crLf[2];
  WriteCrLf(&block, crLf);
  FileTextSink sink(block);
  RunResult result;
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    const FileOffset before = block.accepted();
    WriteNukaNukaSlot(sink, slot, collection, flags);
    if (block.accepted() > before) ++result.problems;
  }
  if (!block.Flush()) {
    const RunResult failure = Failure(RunOutcome::kWriteFailed, textPath);
    text->Truncate(oldLength);  // the text file gains the whole block or nothing
    return failure;
  }
  return result;
}

RunResult TextToNukaNuka(std::string settingsPath, std::string collectionPath,
                         std::string textPath) {
  std::unique_ptr<File> text = OpenFile(textPath, OpenMode::kRead);
  if (!text) return Failure(RunOutcome::kCannotOpenText, textPath);
  std::unique_ptr<PendingFile> collection = PendingFile::Create(collectionPath);
  if (!collection) return Failure(RunOutcome::kCannotCreateCollection, collectionPath);
  BusyIndicator busy;

  File& file = collection->file();
  const auto headerSize = static_cast<long>(kNukaNukaHeader.size());
  if (file.Write(kNukaNukaHeader.data(), headerSize) != headerSize)
    return Failure(RunOutcome::kWriteFailed, collectionPath);

  const NukaNukaReadResult read = ReadNukaNukaText(settingsPath, file, *text);
  if (read.end == NukaNukaReadEnd::kTextReadFailed)
    return Failure(RunOutcome::kReadFailed, textPath);
  if (read.end == NukaNukaReadEnd::kCollectionWriteFailed)
    return Failure(RunOutcome::kWriteFailed, collectionPath);
  if (read.count == 0) return {RunOutcome::kNoProblemFound, 0, textPath, ""};
  if (!collection->Commit()) return Failure(RunOutcome::kCannotCreateCollection, collectionPath);
  return {RunOutcome::kDone, read.count, "", ""};
}

}  // namespace zeb
