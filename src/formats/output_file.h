#pragma once
// Where a text output is written: standard output for "-", else a new file installed
// over OUTPUT only when the whole text is written.

#include <memory>
#include <string>

#include "platform/file.h"
#include "platform/file_system.h"

namespace zeb {

class OutputFile {
 public:
  // Opens the output at `path` through `files`. ok with it in `*output`, or
  // the cause (`*output` is then null).
  static Status Open(FileSystem& files, const std::string& path,
                     std::unique_ptr<OutputFile>* output);
  virtual ~OutputFile() = default;
  // A failed write leaves its cause in file().error().
  virtual File& file() = 0;
  // Makes the written text final. ok, or the cause.
  virtual Status Commit() = 0;
};

// Why a write to `file` failed: its cause, or EIO when it gave none.
Status WriteCause(const File& file);

}  // namespace zeb
