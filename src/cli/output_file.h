#pragma once
// Where `export` writes: standard output for "-", else a new file installed
// over OUTPUT only when the whole text is written.

#include <memory>
#include <string>

#include "platform/file.h"

namespace zeb {

class OutputFile {
 public:
  // nullptr on failure (LastFileError() says why).
  static std::unique_ptr<OutputFile> Open(const std::string& path);
  virtual ~OutputFile() = default;
  virtual File& file() = 0;
  // Makes the written text final. false on failure.
  virtual bool Commit() = 0;
};

}  // namespace zeb
