// The shared line scanner: every kind of line end, the byte order mark, lines
// across block boundaries, and lines too long to hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text/line_scanner.h"
#include "text/text_line.h"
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

// Lines taken the straightforward way: split at LF, CR LF and CR, a text's
// first UTF-8 byte order mark dropped, a line past the bound cut to it.
struct ReferenceLine {
  std::string text;
  bool cut = false;
  bool operator==(const ReferenceLine&) const = default;
};

std::vector<ReferenceLine> ReferenceLines(const std::string& text) {
  std::vector<ReferenceLine> lines;
  std::size_t at = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    const std::size_t length = end - at;
    const bool cut = length > static_cast<std::size_t>(kLongestScannedLine);
    lines.push_back({text.substr(at, cut ? kLongestScannedLine : length), cut});
    at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// A file that hands out its bytes in reads of changing, often tiny, sizes,
// so that the scanner's refills fall at every kind of place in a line.
class ChoppyFile : public MemoryFile {
 public:
  ChoppyFile(std::vector<std::uint8_t> bytes, unsigned seed) : MemoryFile(std::move(bytes)), random_(seed) {}
  long Read(void* buffer, long count) override {
    const long sizes[] = {1, 2, 63, 64, 65, 700, 4096, count};
    return MemoryFile::Read(buffer, std::min(count, sizes[random_() % std::size(sizes)]));
  }

 private:
  std::mt19937 random_;
};

// Random texts of every kind of line: short and long, empty, one byte under
// and over the bound, ended by LF, CR LF, CR, CR CR or LF CR, with and without
// a byte order mark and a line end at the very end; in whole reads and in
// choppy ones. Every line, its cut and its number are as the straightforward
// reading has them.
TEST(LineScanner, RandomTextsGiveTheLinesOfTheStraightforwardReading) {
  const char* const ends[] = {"\n", "\r\n", "\r", "\r\r", "\n\r", "\r\n\r\n"};
  const long lengths[] = {0, 1, 2, 7, 40, 62, 63, 64, 65, 127, 128, 1000, kLongestScannedLine - 1,
                          kLongestScannedLine, kLongestScannedLine + 1, 3 * kLongestScannedLine};
  std::mt19937 random(24);
  for (int round = 0; round < 40; ++round) {
    std::string text = round % 5 == 0 ? "\xEF\xBB\xBF" : "";
    const std::size_t size = round % 4 == 0 ? 700'000 : 5'000 + random() % 60'000;
    const bool longLines = round % 3 == 0;
    while (text.size() < size) {
      const long length = longLines ? lengths[random() % std::size(lengths)] : random() % 90;
      for (long i = 0; i < length; ++i) text += static_cast<char>('a' + random() % 26);
      text += ends[random() % (round % 2 ? std::size(ends) : 2)];
    }
    if (round % 7 == 3) text.pop_back();  // a last line without its line end, or a lone CR at the end
    const std::vector<ReferenceLine> expected = ReferenceLines(text);
    for (bool choppy : {false, true}) {
      std::vector<std::uint8_t> bytes(text.begin(), text.end());
      ChoppyFile choppyFile(bytes, static_cast<unsigned>(round));
      MemoryFile wholeFile(bytes);
      File& file = choppy ? static_cast<File&>(choppyFile) : wholeFile;
      LineScanner scanner(file);
      std::vector<ReferenceLine> lines;
      std::string_view line;
      while (scanner.Next(line)) {
        lines.push_back({std::string(line), scanner.cut()});
        ASSERT_EQ(scanner.lineNumber(), static_cast<long>(lines.size()));
      }
      EXPECT_FALSE(scanner.failed());
      ASSERT_EQ(lines.size(), expected.size()) << "round " << round << (choppy ? ", choppy reads" : "");
      for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], expected[i]) << "round " << round << (choppy ? ", choppy reads" : "") << ", line "
                                         << i + 1;
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The own readers' pieces as ReadTextLine gives them, one byte read at a time.
std::vector<std::string> ReadTextLinePieces(const std::string& text) {
  MemoryFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
  std::vector<std::string> pieces;
  char buffer[kLineBufferSize];
  for (long n; (n = ReadTextLine(file, buffer)) > 0;) pieces.emplace_back(buffer, static_cast<std::size_t>(n));
  return pieces;
}

std::vector<std::string> ScannedPieces(const std::string& text) {
  MemoryFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
  LineScanner scanner(file, LineRule::kCrLfPieces);
  std::vector<std::string> pieces;
  std::string_view piece;
  while (scanner.Next(piece)) pieces.emplace_back(piece);
  return pieces;
}

TEST(LineScannerPieces, TheSamePiecesAsReadTextLine) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"crlf lines", "ab\r\ncd\r\n\r\nlast"},
      {"lf and cr alone are bytes", "a\nb\rc\r\n"},
      {"lf at a piece's first byte pairs with nothing", std::string(511, 'x') + "\r\nz\r\n"},
      {"cr ending a full piece", std::string(511, 'x') + "\r" + "\nrest\r\n"},
      {"crlf ending exactly at 512", std::string(510, 'x') + "\r\n" + "next"},
      {"a long line in pieces", std::string(1300, 'y') + "\r\n"},
      {"lf-only text", std::string(2000, 'q') + "\n" + std::string(300, 'r') + "\n"},
      {"byte order mark kept", "\xEF\xBB\xBF" "123456789\r\n"},
      {"one byte", "7"},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(ScannedPieces(text), ReadTextLinePieces(text)) << name;
  // Across the scanner's reads too.
  std::string big;
  for (int i = 0; big.size() < 3 * 65536; ++i) big += std::string(static_cast<std::size_t>(i % 700), 'k') + (i % 3 ? "\r\n" : "\n");
  EXPECT_EQ(ScannedPieces(big), ReadTextLinePieces(big));
}

TEST(LineScannerPieces, WantedLinesAndEmptyOnesComeOutTheRestIsCounted) {
  const std::string text = "# note\r\n123\r\n\r\nxyz\r\n45\r\n";
  MemoryFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
  LineScanner scanner(file, LineRule::kCrLfPieces);
  std::array<bool, 256> digits{};
  for (int b = '0'; b <= '9'; ++b) digits[b] = true;
  std::string_view piece;
  std::vector<std::pair<std::string, long>> seen;
  while (scanner.NextWanted(piece, digits)) seen.emplace_back(std::string(piece), scanner.lineNumber());
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, long>>{{"123\r\n", 2}, {"\r\n", 3}, {"45\r\n", 5}}));
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

using NumberedPieces = std::vector<std::pair<std::string, long>>;

// The lines the own readers look at, taken the straightforward way: every
// piece from ReadTextLine, kept when it is empty or its first two bytes are
// wanted ('\0' standing for the second of a one-byte piece).
NumberedPieces WantedByReadTextLine(const std::string& text, const LineStarts& wanted) {
  MemoryFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
  NumberedPieces kept;
  char buffer[kLineBufferSize];
  long number = 0;
  for (long n; (n = ReadTextLine(file, buffer)) > 0;) {
    ++number;
    const auto first = static_cast<unsigned char>(buffer[0]);
    const auto second = static_cast<unsigned char>(n > 1 ? buffer[1] : '\0');
    if ((first == '\r' && second == '\n') || wanted(first, second))
      kept.emplace_back(std::string(buffer, static_cast<std::size_t>(n)), number);
  }
  return kept;
}

NumberedPieces WantedByScanner(const std::string& text, const LineStarts& wanted) {
  MemoryFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
  LineScanner scanner(file, LineRule::kCrLfPieces);
  NumberedPieces kept;
  std::string_view piece;
  while (scanner.NextWanted(piece, wanted)) kept.emplace_back(std::string(piece), scanner.lineNumber());
  EXPECT_FALSE(scanner.failed());
  return kept;
}

TEST(LineScannerPieces, PassingOverLinesKeepsTheSamePiecesAsReadTextLine) {
  // Wanted as a grid row's start might be: digits, and a lead byte only with
  // the trail byte of a full-width digit.
  const LineStarts wanted([](unsigned char first, unsigned char second) {
    return (first >= '0' && first <= '9') || (first == 0x82 && second >= 0x4F && second <= 0x58);
  });
  const std::string row = "123456789\r\n";
  std::vector<std::string> parts = {
      "prose\r\n", row, "\r\n", "\x82\xb1\x82\xea\r\n", "\x82\x50\x82\x51\r\n", "\r", "\n",
      "a\rb\r\n", "9\n8\r\n", "\r\r\n", "7"};
  for (const long size : {510L, 511L, 512L, 513L, 1023L, 1024L, 1025L, 1300L}) {
    for (const char start : {'x', '5'}) {
      // Lines of exactly `size` bytes with their CR LF, and a CR LF cut at a piece's end.
      parts.push_back(std::string(1, start) + std::string(static_cast<std::size_t>(size - 3), 'y') + "\r\n");
      parts.push_back(std::string(1, start) + std::string(static_cast<std::size_t>(size - 2), 'y') + "\r");
      parts.push_back("\n4\r\n");
    }
  }
  // Each text is the parts in a different order and spacing, long enough to
  // cross several of the scanner's reads, so that line ends and pieces fall
  // on the boundaries between them.
  for (int variant = 0; variant < 6; ++variant) {
    std::string text;
    for (std::size_t i = 0; text.size() < 3 * 65536 + 700; ++i) {
      text += parts[(i * (2 * variant + 1) + static_cast<std::size_t>(variant)) % parts.size()];
      if (i % (7 + variant) == 0) text += std::string(static_cast<std::size_t>(i % 61), ' ') + "\r\n";
    }
    for (const std::size_t cut : {text.size(), text.size() - 1, text.size() - 300}) {
      const std::string t = text.substr(0, cut);
      EXPECT_EQ(WantedByScanner(t, wanted), WantedByReadTextLine(t, wanted)) << variant << " " << cut;
    }
  }
  // A CR LF, an LF alone and a wanted line's first byte exactly at a read's end.
  for (const long at : {65534L, 65535L, 65536L, 65537L}) {
    for (const char* tail : {"\r\n5\r\n", "\n5\r\n", "5\r\n", "\r\r\n"}) {
      std::string text;
      while (static_cast<long>(text.size()) < at - 40) text += "some words\r\n";
      text += std::string(static_cast<std::size_t>(at - static_cast<long>(text.size())), 'w') + tail + row;
      EXPECT_EQ(WantedByScanner(text, wanted), WantedByReadTextLine(text, wanted)) << at << " " << tail;
    }
  }
}

}  // namespace
}  // namespace zeb
