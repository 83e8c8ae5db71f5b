/*
 * Provides scratch directories, whole-file reads and writes, ZOLMAR test data, and guards that
 * restore process state. The directory and environment guards save the old state in their
 * constructors and put it back in their destructors, so nested guards unwind in reverse order.
 * They change the whole process, not just one thread.
 */
#include "test_files.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_problem.h"

namespace zeb::test {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path().string()) {}

TempDir::TempDir(const std::string& parent) {
  // mkdtemp overwrites the six X's in place, so it needs a writable string.
  std::string pattern = (std::filesystem::path(parent) / "zebconv-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

std::string MemoryBackedDirectory() {
  const char* shm = "/dev/shm";
  // Creating entries in a directory takes both write and search permission.
  if (::access(shm, W_OK | X_OK) == 0 && std::filesystem::is_directory(shm)) return shm;
  return std::filesystem::temp_directory_path().string();
}

TempDir::~TempDir() {
  // With an error code, remove_all reports a failed removal there instead of throwing from the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

std::vector<std::string> TempDir::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::string& path) {
  Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, Bytes(text.begin(), text.end()));
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes ZolmarCells(std::string_view grid) {
  Bytes cells;
  // Digits become their values and a dot becomes 0, so "1.3" gives 1, 0, 3.
  for (char c : grid) cells.push_back(c == '.' ? 0 : static_cast<std::uint8_t>(c - '0'));
  return cells;
}

Bytes ZolmarCollectionOf(const std::vector<Bytes>& cells) {
  Bytes file(kZolmarHeader.begin(), kZolmarHeader.end());
  // A slot is a two-byte status, low byte first, followed by cells only when filled. With two
  // problems of 81 cells, the first two slots take 83 bytes each and the others 2.
  for (std::size_t slot = 0; slot < static_cast<std::size_t>(kZolmarSlots); ++slot) {
    const std::uint16_t status = slot < cells.size() ? ZOL_STATUS_FROM_TEXT : ZOL_STATUS_EMPTY;
    file.push_back(static_cast<std::uint8_t>(status & 0xff));
    file.push_back(static_cast<std::uint8_t>(status >> 8));
    if (slot < cells.size()) file.insert(file.end(), cells[slot].begin(), cells[slot].end());
  }
  return file;
}

std::string RealDataDir() { return ZEBCONV_REAL_DATA_DIR; }

ScopedCurrentDir::ScopedCurrentDir(const std::string& dir) : old_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}
ScopedCurrentDir::~ScopedCurrentDir() { std::filesystem::current_path(old_); }

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  const char* old = getenv(name);
  // Tells an unset variable from one set to an empty string, so the destructor knows whether to
  // unset it.
  had_ = old != nullptr;
  // Copied, because the setenv or unsetenv below may invalidate getenv's pointer.
  if (had_) old_ = old;
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}
ScopedEnv::~ScopedEnv() {
  if (had_)
    setenv(name_.c_str(), old_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

}  // namespace zeb::test
