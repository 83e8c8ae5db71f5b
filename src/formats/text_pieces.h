#pragma once
// A text cut into pieces at line ends, so that a format that reads each line
// on its own can read the pieces side by side and get what it gets reading
// the whole text.

#include <memory>
#include <vector>

#include "platform/file.h"

namespace zeb {

// Where each of about `pieces` pieces of the open `text` begins, the first
// at 0, in order: each just after a LF (which ends a line whatever ends the
// line before it) and not before a byte order mark (which only the start of
// the text may drop). Fewer when the text is short or lines long; empty when
// the text cannot be read. The position of `text` is left anywhere.
std::vector<FileOffset> LineCuts(File& text, int pieces);

// The bytes from `from` up to `to` of `text`, read as a file of their own
// (reading only). `to` of -1: up to the end.
class FilePiece : public File {
 public:
  FilePiece(std::unique_ptr<File> text, FileOffset from, FileOffset to);
  long Read(void* buffer, long count) override;
  long Write(const void*, long) override;
  FileOffset Seek(FileOffset offset, SeekOrigin origin) override;
  Status Truncate(FileOffset) override;
  Status Sync() override { return {}; }
  Status SetPermissions(unsigned) override;

 private:
  std::unique_ptr<File> text_;
  FileOffset from_, to_;
  FileOffset position_ = 0;  // from `from`
  bool placed_ = false;      // the text's own position is at from_ + position_
};

}  // namespace zeb
