#pragma once
// Small helpers for tests that work with real files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zeb::test {

// A fresh directory under the system's temporary directory, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  // A fresh directory under `parent` instead.
  explicit TempDir(const std::string& parent);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string File(const std::string& name) const;
  // The names of the entries in the directory, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

// A directory for scratch files that lives in memory where the system has one
// (/dev/shm), else the temporary directory: for tests that run many short
// programs, each of which syncs its files.
std::string MemoryBackedDirectory();

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::string& path);  // empty when the file cannot be read
std::string ReadText(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);
void WriteText(const std::string& path, const std::string& text);
bool Exists(const std::string& path);

// The bytes of `text`, as a file holds them.
Bytes BytesOf(std::string_view text);

// The 81 cells of a ZOLMAR grid given as its digits row by row, '.' for a blank.
Bytes ZolmarCells(std::string_view grid);
// A version-2 ZOLMAR collection with one problem of `cells` (81 each) in each
// of its first slots, as the text reader stores them; the other slots empty.
Bytes ZolmarCollectionOf(const std::vector<Bytes>& cells);

// The directory of the real puzzle texts (tests/data/real: public puzzle texts, see PROVENANCE.md there).
std::string RealDataDir();

// Changes the current directory for the lifetime of the object.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::string& dir);
  ~ScopedCurrentDir();

 private:
  std::filesystem::path old_;
};

// Sets an environment variable for the lifetime of the object (unset when value is nullptr).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();

 private:
  std::string name_;
  bool had_;
  std::string old_;
};

}  // namespace zeb::test
