#pragma once
// The to-text run's append: a collection's whole text at the end of a text
// file, or nothing.

#include <functional>
#include <string>
#include <vector>

#include "collection/run_result.h"
#include "platform/file.h"
#include "settings/run_context.h"

namespace zeb {

struct KindDescription;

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

// The to-text run: opens the collection for reading (a missing one made
// empty, an old one upgraded; collection_reading.h) and refuses one without
// the version-2 header, before the text file is touched (so a run that cannot
// read its collection leaves no empty text file behind); then opens the text
// file (creating it only when nothing is at its path, since creating empties a
// file; refusing one that is no writable regular file), writes CR LF and has
// `writeBlock` put every problem into `block` at the end of the text (it
// returns how many). The text gains the whole block or nothing, whatever
// happens: it is locked for the append, so two runs on one text take turns;
// its journal (FileSystem::BeginAppend) records the old length before the
// first byte and goes once the block is synced; a failed write or SIGINT,
// SIGTERM or SIGHUP cuts it back; and a journal left by a killed run is found
// first and its append undone (a notice says so).
using BlockWriter = std::function<int(MemoryFile& collection, TextBlock& block)>;
RunResult AppendCollectionText(const RunContext& context, const KindDescription& kind,
                               const std::string& settingsPath, const std::string& collectionPath,
                               const std::string& textPath, const BlockWriter& writeBlock);

}  // namespace zeb
