// The shared line scanner: every kind of line end, the byte order mark, lines
// across block boundaries, and lines too long to hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/line_scanner.h"
#include "generated_file.h"

namespace zeb {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  MemoryFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
  LineScanner scanner(file);
  std::vector<std::string> lines;
  std::string_view line;
  while (scanner.Next(line)) lines.emplace_back(line);
  EXPECT_FALSE(scanner.failed());
  return lines;
}

struct Case {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

TEST(LineScanner, EveryLineEndAndTheLastLineWithout) {
  const std::vector<Case> cases = {
      {"lf", "a\nb\n", {"a", "b"}},
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"cr", "a\rb\r", {"a", "b"}},
      {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"empty lines", "\n\r\n\r", {"", "", ""}},
      {"cr then lf is one end", "a\r\n\nb", {"a", "", "b"}},
      {"lf then cr is two", "a\n\rb", {"a", "", "b"}},
      {"no line end at all", "abc", {"abc"}},
      {"empty text", "", {}},
      {"bom dropped", "\xEF\xBB\xBFline\n", {"line"}},
      {"bom only at the start", "a\n\xEF\xBB\xBF\n", {"a", "\xEF\xBB\xBF"}},
      {"shift-jis bytes kept", "\x82\x4f\x81\x40\r\n", {"\x82\x4f\x81\x40"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.name;
}

TEST(LineScanner, CrLfSplitAcrossBlocksIsOneLineEnd) {
  // Lines of every length around the block size put a CR LF across each boundary.
  for (std::size_t pad = 0; pad < 4; ++pad) {
    std::string text;
    std::vector<std::string> expected;
    while (text.size() < 2 * 1024 * 1024) {
      std::string line(1021 + pad, 'x');
      text += line + "\r\n";
      expected.push_back(line);
    }
    EXPECT_EQ(Lines(text), expected) << pad;
  }
}

TEST(LineScanner, LineNumbersCountEveryLine) {
  MemoryFile file(std::vector<std::uint8_t>{'a', '\n', '\n', 'b', '\r', 'c'});
  LineScanner scanner(file);
  std::string_view line;
  std::vector<long> numbers;
  while (scanner.Next(line)) numbers.push_back(scanner.lineNumber());
  EXPECT_EQ(numbers, (std::vector<long>{1, 2, 3, 4}));
}

TEST(LineScanner, AnOverlongLineIsCutAndTheNextLineFollows) {
  const std::string text = std::string(3 * kLongestScannedLine + 5, '7') + "\nnext\n";
  MemoryFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
  LineScanner scanner(file);
  std::string_view line;
  ASSERT_TRUE(scanner.Next(line));
  EXPECT_TRUE(scanner.cut());
  EXPECT_EQ(line.size(), static_cast<std::size_t>(kLongestScannedLine));
  ASSERT_TRUE(scanner.Next(line));
  EXPECT_FALSE(scanner.cut());
  EXPECT_EQ(line, "next");
  EXPECT_EQ(scanner.lineNumber(), 2);
  EXPECT_FALSE(scanner.Next(line));
}

// A file whose reads fail after the first block.
class FailingFile : public MemoryFile {
 public:
  using MemoryFile::MemoryFile;
  long Read(void* buffer, long count) override { return reads_++ == 0 ? MemoryFile::Read(buffer, count) : -1; }

 private:
  int reads_ = 0;
};

TEST(LineScanner, AReadErrorEndsTheScanAsAFailure) {
  FailingFile file(std::vector<std::uint8_t>(1024 * 1024, 'x'));
  LineScanner scanner(file);
  std::string_view line;
  while (scanner.Next(line)) {
  }
  EXPECT_TRUE(scanner.failed());
}

TEST(LineScanner, AGigabyteOfOneLineInBoundedMemory) {
  std::string digits;
  for (int i = 0; i < 4096; ++i) digits += "123456789";
  test::GeneratedFile file(digits, FileOffset{1} << 30);
  LineScanner scanner(file);
  std::string_view line;
  int lines = 0;
  while (scanner.Next(line)) {
    ++lines;
    EXPECT_TRUE(scanner.cut());
  }
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(scanner.failed());
}

}  // namespace
}  // namespace zeb
