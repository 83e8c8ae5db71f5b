#pragma once
// A file in memory whose lines are found with memchr, for the long texts that
// the round trips read back: a read per byte costs most of a fuzz target's
// time under coverage instrumentation. The results are those of
// File::ReadLine.

#include <cstring>

#include "platform/file.h"

namespace zeb::fuzz {

class LineMemoryFile : public MemoryFile {
 public:
  using MemoryFile::MemoryFile;

  long ReadLine(char* buffer, long max) override {
    const auto at = static_cast<std::size_t>(Seek(0, SeekOrigin::kCurrent));
    const auto& data = bytes();
    if (at >= data.size() || max <= 0) return 0;
    const std::size_t end = std::min(data.size(), at + static_cast<std::size_t>(max));
    std::size_t length = end - at;
    // Only a CR LF that lies inside this piece ends the line.
    const auto* from = data.data() + at + 1;
    while (from < data.data() + end) {
      const void* lf = std::memchr(from, '\n', static_cast<std::size_t>(data.data() + end - from));
      if (!lf) break;
      const auto* p = static_cast<const std::uint8_t*>(lf);
      if (p[-1] == '\r') {
        length = static_cast<std::size_t>(p + 1 - (data.data() + at));
        break;
      }
      from = p + 1;
    }
    std::memcpy(buffer, data.data() + at, length);
    Seek(static_cast<FileOffset>(length), SeekOrigin::kCurrent);
    return static_cast<long>(length);
  }
};

}  // namespace zeb::fuzz
