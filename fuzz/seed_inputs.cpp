/*
 * Gathers seed material by reading text files from the test data directory and by running a slot
 * writer over a collection held in memory.
 */
#include "seed_inputs.h"

#include <algorithm>
#include <filesystem>

#include "scratch_dir.h"

namespace zeb::fuzz {

std::vector<Bytes> RealTexts() {
  std::vector<std::filesystem::path> paths;
  std::error_code error;
  // With the error code, a directory that cannot be opened gives no texts instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(ZEBCONV_REAL_DATA_DIR, error))
    if (entry.path().extension() == ".txt") paths.push_back(entry.path());
  // Sorted so that the seeds keep the same order on every run.
  std::sort(paths.begin(), paths.end());
  std::vector<Bytes> texts;
  for (const auto& path : paths) texts.push_back(ReadWholeFile(path.string()));
  return texts;
}

Bytes TextOfSlots(const Bytes& collection, int slots, const SlotWriter& writeSlot) {
  MemoryFile in(collection);
  MemoryFile out;
  char crlf[2];
  WriteCrLf(&out, crlf);
  FileTextSink sink(out);
  for (int slot = 0; slot < slots; ++slot) writeSlot(sink, in, slot);
  return out.bytes();
}

Bytes Joined(Bytes prefix, const Bytes& body) {
  prefix.insert(prefix.end(), body.begin(), body.end());
  return prefix;
}

}  // namespace zeb::fuzz
