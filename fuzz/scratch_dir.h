#pragma once
// A directory of the process's own for the targets whose API takes paths.

#include <string>
#include <vector>

#include "fuzz_target.h"

namespace zeb::fuzz {

// The names in `dir`, sorted.
std::vector<std::string> EntriesOf(const std::string& dir);

// Created on first use, on /dev/shm when it can be (files there cost no disk
// I/O, which keeps the executions per second up), else under $TMPDIR or /tmp;
// removed with its contents when the program ends normally.
class ScratchDir {
 public:
  static ScratchDir& Get();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Removes everything inside, so that each input starts from nothing.
  void Clear() const;
  std::vector<std::string> Entries() const { return EntriesOf(path_); }

  ~ScratchDir();

 private:
  ScratchDir();
  std::string path_;
};

// Whole-file helpers; a file that cannot be read gives an empty result.
Bytes ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const Bytes& bytes);
bool PathExists(const std::string& path);

}  // namespace zeb::fuzz
