#pragma once
// The shapes that the conversion runs and upgrades of both puzzle kinds share,
// so that each rule that keeps a user's files safe lives in one place:
// - an upgrade builds the new file completely before it replaces the old one;
// - a to-text run appends its whole block or nothing;
// - a to-collection run installs the new collection only when it is complete.
// Each run takes the description of its kind (kind_description.h) for what is the
// kind's own: its header and size, its old layout, and how its records are
// copied; and the writer or reader of its text as an argument.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "collection/run_result.h"
#include "platform/file.h"
#include "platform/file_operations.h"
#include "platform/status.h"
#include "settings/run_context.h"

namespace zeb {

struct KindDescription;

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
  Status cause = {};  // for kTextReadFailed, why the text could not be read, when known

  bool failed() const {
    return end == TextReadEnd::kTextReadFailed || end == TextReadEnd::kCollectionWriteFailed;
  }
};

// True when the file at `path` can be read and begins with `header`.
bool FileBeginsWith(FileSystem& files, const std::string& path,
                    std::span<const std::uint8_t> header);

// A failure concerning `file`, for the reason `cause`.
RunResult FileFailure(RunOutcome outcome, const std::string& file, const Status& cause);

// A refusal of `file`: "FILE " + `why`.
RunResult Refusal(const std::string& file, std::string why);

// The lock of a collection, held for the length of a run (file_lock.h): runs
// on one collection (upgrade, to-text, to-collection, printing) take turns,
// so none of them replaces the file while another reads or rebuilds it.
// Nothing is locked while nothing is at the path.
class CollectionLock {
 public:
  // Takes the lock of the file at `path`, waiting for it, when there is one.
  CollectionLock(FileSystem& files, std::string path);
  CollectionLock(const CollectionLock&) = delete;
  CollectionLock& operator=(const CollectionLock&) = delete;
  // Takes the lock now if it is not held yet (the file was just created).
  void Take();

 private:
  FileSystem& files_;
  std::string path_;
  std::unique_ptr<File> held_;
};

// The collection at `path` in memory, as far as the kind's readers reach
// (kind.mostBytes), so that a read error is told apart from a collection that
// simply ends early. kDone; kCannotOpenCollection or kReadFailed with the
// cause; kCannotUpgrade when it does not begin with the kind's header (what is
// not in the current layout is never read as if it were).
RunResult LoadCollection(FileSystem& files, const KindDescription& kind, const std::string& path,
                         std::vector<std::uint8_t>& bytes);

// Where a to-text run puts its block: bytes written here reach the text file in
// large writes, so memory stays small however large the block. After the first
// failed write every later one fails too; the run learns of it at the end, and
// error() holds the cause.
class TextBlock : public File {
 public:
  explicit TextBlock(File& text);
  long Write(const void* bytes, long count) override;
  // Writes what is still held. false when any write failed.
  bool Flush();
  // Bytes accepted so far.
  FileOffset written() const { return written_; }

  long Read(void*, long) override;
  FileOffset Seek(FileOffset, SeekOrigin) override;
  Status Truncate(FileOffset) override;
  Status Sync() override;
  Status SetPermissions(unsigned) override;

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
// creating empties a file; refusing one that is no writable regular file),
// writes CR LF and has `writeBlock` put every problem into `block` at the end
// of the text (it returns how many). The text gains the whole block or
// nothing, whatever happens: it is locked for the append, so two runs on one
// text take turns; its journal (append_journal.h) records the old length
// before the first byte and goes once the block is synced; a failed write or
// SIGINT, SIGTERM or SIGHUP cuts it back; and a journal left by a killed run
// is found first and its append undone (a notice says so).
using BlockWriter = std::function<int(MemoryFile& collection, TextBlock& block)>;
RunResult AppendCollectionText(const RunContext& context, const KindDescription& kind,
                               const std::string& collectionPath, const std::string& textPath,
                               const BlockWriter& writeBlock);

// The to-collection run: the header and what the kind's text reader stores
// (with the input option of the settings file at `settingsPath`) go into a
// new file beside the collection, installed over it only when at least one
// problem was stored and nothing failed. Otherwise the collection stays
// untouched. A collection that is no writable regular file is refused.
RunResult BuildCollectionFromText(const RunContext& context, const KindDescription& kind,
                                  const std::string& settingsPath, const std::string& collectionPath,
                                  const std::string& textPath);

// What BuildCollectionFromText does once the text is open, for any source of
// problems: the header and what `fill` stores go into a new file beside the
// collection, installed over it only when at least one problem was stored and
// nothing failed. `textPath` names the source in a failure. A collection that
// is no writable regular file is refused.
using CollectionFiller = std::function<TextReadResult(File& collection)>;
// `held`: the caller holds the collection's lock already, from reading the
// collection to this install; no second lock is taken then.
RunResult InstallCollection(const RunContext& context, const KindDescription& kind,
                            const std::string& collectionPath, const std::string& textPath,
                            const CollectionFiller& fill, const CollectionLock* held = nullptr);

// InstallCollection in two steps, so that a caller making many collections can
// install them together: PrepareCollection writes the new file beside the
// collection (`file` is set only when that succeeded with at least one
// problem; `result` says how it went), CommitCollection installs it under
// the collection's lock.
struct PreparedCollection {
  FileSystem* files = nullptr;
  std::unique_ptr<PendingFile> file;
  RunResult result;
  std::string collectionPath;
};
PreparedCollection PrepareCollection(const RunContext& context, const KindDescription& kind,
                                     const std::string& collectionPath,
                                     const std::string& textPath, const CollectionFiller& fill);
RunResult CommitCollection(PreparedCollection& prepared, const CollectionLock* held = nullptr);

// What the upgrade knows of a kind's old layout, to tell whether a file can be
// one: a file that cannot is no collection of the kind, and is left as it is.
struct OldLayout {
  FileOffset largestSize;  // no old file is larger
  // Whether the file's first record can be one; nullptr when any can.
  bool (*firstRecordPossible)(std::span<const std::uint8_t> file);
};

// The kind's upgrade before a run that reads the collection, under `lock`,
// which is taken anew afterwards: the upgrade may just have made the file.
RunResult UpgradeUnderLock(const RunContext& context, const KindDescription& kind,
                           const std::string& settingsPath, const std::string& collectionPath,
                           CollectionLock& lock);

// The upgrade of a collection file to the version-2 layout. A missing file
// becomes an empty collection (the kind's createEmpty); a file shorter than
// the header, or one that already begins with it, is left alone. A file that
// cannot be in the kind's old layout (larger than it, text, a damaged
// version-2 header, an impossible first record) is refused ("X is not a
// ZOLMAR collection") and left byte for byte as it was, and so is a
// collection that is no writable regular file. Otherwise the version-2 form
// is built in a work file of our own beside the settings file (named with the
// kind's fixed work-file name as the prefix of a unique one; the header, then
// what the kind's copyOldRecords writes from the old file, which starts at
// offset 0), synced, and renamed over the collection. Any failure removes the
// work file and leaves the collection exactly as it was; the result then
// names the cause. The work file never holds the only copy of anything, so a
// stale one (unlocked) can go. A collection that could not be made empty is
// reported by the run that then cannot open it.
using RecordCopier = bool (*)(File& old, File& work);
RunResult UpgradeThroughWorkFile(const RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath,
                                 const std::string& collectionPath);

}  // namespace zeb
