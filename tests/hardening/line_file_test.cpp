// The fuzz targets read long round-trip texts through LineMemoryFile; it must
// split lines exactly as File::ReadLine does, or the round trips would judge
// the readers by the wrong lines.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "line_file.h"

namespace zeb::fuzz {
namespace {

std::vector<std::string> Lines(File& file, long max) {
  std::vector<std::string> lines;
  std::vector<char> buffer(static_cast<std::size_t>(max));
  for (;;) {
    const long n = file.ReadLine(buffer.data(), max);
    if (n <= 0) return lines;
    lines.emplace_back(buffer.data(), static_cast<std::size_t>(n));
  }
}

void ExpectSameLines(const std::string& text, long max) {
  MemoryFile plain(Bytes(text.begin(), text.end()));
  LineMemoryFile fast(Bytes(text.begin(), text.end()));
  EXPECT_EQ(Lines(fast, max), Lines(plain, max)) << testing::PrintToString(text) << " max " << max;
}

TEST(LineMemoryFile, SplitsAsFileReadLine) {
  const std::vector<std::string> texts = {"",      "a",      "\r\n",           "a\r\nb",
                                         "\n\r\r\n\n", "ab\r", "\r\r\n",         "abc\r\ndef\r\n",
                                         std::string(600, 'x') + "\r\n"};
  for (const std::string& text : texts) {
    for (long max : {1L, 2L, 3L, 4L, 512L}) ExpectSameLines(text, max);
  }
}

TEST(LineMemoryFile, SplitsRandomTextsAsFileReadLine) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(0, 2);
  for (int round = 0; round < 500; ++round) {
    std::string text;
    for (int i = round % 40; i > 0; --i) text += "\r\na"[pick(random)];
    ExpectSameLines(text, 1 + round % 5);
  }
}

}  // namespace
}  // namespace zeb::fuzz
