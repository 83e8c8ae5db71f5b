#pragma once
// The shapes that the conversion runs and upgrades of both puzzle kinds share,
// so that each rule that keeps a user's files safe lives in one place:
// - an upgrade builds the new file completely before it replaces the old one;
// - a to-text run appends its whole block or nothing;
// - a to-collection run installs the new collection only when it is complete.
// Each kind supplies what is its own: its header, and how its records are
// copied, written or read.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "collection/run_result.h"
#include "platform/file.h"
#include "platform/file_system.h"

namespace zeb {

// How a text reader's pass over the text ended.
enum class TextReadEnd {
  kEndOfText,              // the text ended; with problems, empty slots fill the collection up
  kCollectionFull,         // the last slot was filled; the rest of the text was not read
  kTextReadFailed,         // reading the text failed part-way
  kCollectionWriteFailed,  // writing or positioning the collection failed part-way
};

struct TextReadResult {
  int problems = 0;  // problems stored and ended
  TextReadEnd end = TextReadEnd::kEndOfText;

  bool failed() const {
    return end == TextReadEnd::kTextReadFailed || end == TextReadEnd::kCollectionWriteFailed;
  }
};

// True when the file at `path` can be read and begins with `header`.
bool FileBeginsWith(const std::string& path, std::span<const std::uint8_t> header);

// A failure concerning `file`, with the cause of the last failed file operation.
RunResult FileFailure(RunOutcome outcome, const std::string& file);

// What a run needs to know of a kind's version-2 collection file.
struct CollectionFormat {
  std::span<const std::uint8_t> header;  // the 16 bytes a version-2 file begins with
  FileOffset mostBytesRead;              // the writers never read further than this
};

// Where a to-text run puts its block: bytes written here reach the text file in
// large writes, so memory stays small however large the block. After the first
// failed write every later one fails too; the run learns of it at the end.
class TextBlock : public File {
 public:
  explicit TextBlock(File& text);
  long Write(const void* bytes, long count) override;
  // Writes what is still held. false when any write failed.
  bool Flush();
  // Bytes accepted so far.
  FileOffset written() const { return written_; }

  long Read(void*, long) override { return -1; }
  FileOffset Seek(FileOffset, SeekOrigin) override { return -1; }
  bool Truncate(FileOffset) override { return false; }
  bool Sync() override { return Flush() && text_.Sync(); }

 private:
  File& text_;
  std::vector<char> buffer_;
  FileOffset written_ = 0;
  bool failed_ = false;
};

// The to-text run, after the upgrade: reads the collection into memory and
// refuses one without the version-2 header, before the text file is touched (so
// a run that cannot read its collection leaves no empty text file behind); then
// opens the text file (creating it only when nothing is at its path, since
// creating empties a file), writes CR LF and has `writeBlock` put every problem
// into `block` at the end of the text (it returns how many). When any write
// fails, the text file is cut back to its old length: it gains the whole block
// or nothing.
using BlockWriter = std::function<int(MemoryFile& collection, TextBlock& block)>;
RunResult AppendCollectionText(const std::string& collectionPath, const std::string& textPath,
                               const CollectionFormat& format, const BlockWriter& writeBlock);

// The to-collection run: the header and what `readText` stores go into a new
// file beside the collection, installed over it only when at least one problem
// was stored and nothing failed. Otherwise the collection stays untouched.
using TextReader = std::function<TextReadResult(File& collection, File& text)>;
RunResult BuildCollectionFromText(const std::string& collectionPath, const std::string& textPath,
                                  std::span<const std::uint8_t> header, const TextReader& readText);

// What BuildCollectionFromText does once the text is open, for any source of
// problems: the header and what `fill` stores go into a new file beside the
// collection, installed over it only when at least one problem was stored and
// nothing failed. `textPath` names the source in a failure.
using CollectionFiller = std::function<TextReadResult(File& collection)>;
RunResult InstallCollection(const std::string& collectionPath, const std::string& textPath,
                            std::span<const std::uint8_t> header, const CollectionFiller& fill);

// InstallCollection in two steps, so that a caller making many collections can
// install them together: PrepareCollection writes the new file beside the
// collection (`file` is set only when that succeeded with at least one
// problem; `result` says how it went), CommitCollection installs it.
struct PreparedCollection {
  std::unique_ptr<PendingFile> file;
  RunResult result;
  std::string collectionPath;
};
PreparedCollection PrepareCollection(const std::string& collectionPath, const std::string& textPath,
                                     std::span<const std::uint8_t> header, const CollectionFiller& fill);
RunResult CommitCollection(PreparedCollection& prepared);

// The upgrade of a collection file to the version-2 layout. A missing file
// becomes an empty collection (`createEmpty`); a file shorter than the header,
// or one that already begins with it, is left alone. Otherwise the version-2
// form is built in the work file beside the settings file (the header, then
// what `copyRecords` writes from `old`, which starts at offset 0), synced, and
// renamed over the collection. Any failure removes the work file and leaves the
// collection exactly as it was, so the work file never holds the only copy of
// anything and a stale one can be deleted.
using RecordCopier = std::function<bool(File& old, File& work)>;
void UpgradeThroughWorkFile(const std::string& settingsPath, const std::string& collectionPath,
                            std::string_view workFileName, std::span<const std::uint8_t> header,
                            const std::function<void()>& createEmpty,
                            const RecordCopier& copyRecords);

}  // namespace zeb
