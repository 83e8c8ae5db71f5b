/*
 * Gives the process one scratch directory, made when Get() is first called, and small helpers to
 * list, read and write files in it. The directory calls take an error code, so a failed listing or
 * removal does not throw. Failing to make the directory or to write an input is reported through
 * FailProperty instead.
 */
#include "scratch_dir.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zeb::fuzz {
namespace {

std::string MakeDirectoryUnder(const std::string& parent) {
  std::string pattern = parent + "/zebconv-fuzz-XXXXXX";
  // mkdtemp replaces the X's in place, so the same string then holds the real name.
  if (!::mkdtemp(pattern.data())) return "";
  return pattern;
}

}  // namespace

ScratchDir& ScratchDir::Get() {
  static ScratchDir dir;
  return dir;
}

ScratchDir::ScratchDir() {
  const char* tmp = std::getenv("TMPDIR");
  for (const char* parent : {"/dev/shm", tmp ? tmp : "/tmp"}) {
    path_ = MakeDirectoryUnder(parent);
    if (!path_.empty()) return;
  }
  FailProperty("a scratch directory can be made", "", __FILE__, __LINE__);
}

ScratchDir::~ScratchDir() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

void ScratchDir::Clear() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path_, error))
    std::filesystem::remove_all(entry.path(), error);
}

std::vector<std::string> EntriesOf(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting lets callers compare the result with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) FailProperty("the input can be written to a scratch file", path, __FILE__, __LINE__);
}

bool PathExists(const std::string& path) {
  std::error_code error;
  // The link itself is looked at, not its target, so a dangling link counts as existing.
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace zeb::fuzz
