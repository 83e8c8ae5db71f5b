// The text reader: which lines are grid rows, how rows gather into problems,
// the 38-byte window, the inserted-zero option, and what ends the reading.

#include <gtest/gtest.h>

#include <cstring>

#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar_test_files.h"

namespace zeb {
namespace {

using test::Sjis;
using test::Slot;

struct Reading {
  TextReadResult result;
  std::vector<Slot> slots;
};

Reading Read(const std::string& text, int zeroOption = 0) {
  MemoryFile collection(test::Bytes(kZolmarHeader.begin(), kZolmarHeader.end()));
  collection.Seek(0, SeekOrigin::kEnd);
  MemoryFile textFile(test::Bytes(text.begin(), text.end()));
  Reading reading;
  reading.result = ReadZolmarText(collection, textFile, zeroOption);
  reading.slots = test::ParseVersion2(collection.bytes());
  return reading;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string Repeat(const std::string& line, int times) {
  return Lines(std::vector<std::string>(static_cast<std::size_t>(times), line));
}

// The row that a single line gives, when it is one: nine copies of it make a
// problem.
std::optional<std::array<std::uint8_t, 9>> RowOf(const std::string& line, int zeroOption = 0) {
  const Reading reading = Read(Repeat(line, 9), zeroOption);
  if (reading.result.problems == 0) return std::nullopt;
  std::array<std::uint8_t, 9> row;
  std::copy_n(reading.slots.at(0)->cells.begin(), 9, row.begin());
  return row;
}

using Row = std::array<std::uint8_t, 9>;

TEST(ZolmarReaderLines, RowsOfSingleLines) {
  struct Case {
    const char* name;
    std::string line;
    int zeroOption;
    std::optional<Row> row;
  } cases[] = {
      {"plain digits", "312504786", 0, Row{3, 1, 2, 5, 0, 4, 7, 8, 6}},
      {"letters of both kinds", "3A25047h6", 0, Row{3, 11, 2, 5, 0, 4, 7, 28, 6}},
      {"nine spaces", "         ", 0, Row{}},
      {"cells after the ninth are ignored", "123456789012", 0, Row{1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"eight cells are no row", "12345678", 0, std::nullopt},
      {"half-width ruled", "|3|A|2|5| |4|7|H|6|", 0, Row{3, 11, 2, 5, 0, 4, 7, 18, 6}},
      {"full-width ruled", Sjis("∥３｜　｜２∥５｜　｜４∥７｜　｜６∥"), 0,
       Row{3, 0, 2, 5, 0, 4, 7, 0, 6}},
      {"full-width letters", Sjis("ＡＢＣａｂｃ０ｉＩ"), 0, Row{11, 12, 13, 21, 22, 23, 0, 29, 19}},
      {"inserted zeros read without the option", "030102050004070806", 0,
       Row{0, 3, 0, 1, 0, 2, 0, 5, 0}},
      {"inserted zeros with the option", "030102050004070806", 1, Row{3, 1, 2, 5, 0, 4, 7, 8, 6}},
      {"inserted blanks with the option", "03  0205  0407  06", 1, Row{3, 0, 2, 5, 0, 4, 7, 0, 6}},
      {"ruled inserted zeros with the option", "|03|0A|02|05|00|04|07|0h|06|", 1,
       Row{3, 11, 2, 5, 0, 4, 7, 28, 6}},
      {"full-width text with the option", Sjis("３１２５０４７８６"), 1, std::nullopt},
      {"a header line", Sjis("*ZOLMAR 問題番号001"), 0, std::nullopt},
      {"a ruled line", "+-+-+-+-+-+-+-+-+-+", 0, std::nullopt},
      {"a full-width ruled line", Sjis("＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋"), 0, std::nullopt},
      {"first character not a cell", "x123456789", 0, std::nullopt},
      {"a tab first", "\t123456789", 0, std::nullopt},
      // Only the first 38 bytes count: 30 bars, then 8 digits inside and 1 outside.
      {"ninth cell past the window", std::string(30, '|') + "123456789", 0, std::nullopt},
      {"ninth cell at the window's end", std::string(29, '|') + "123456789", 0,
       Row{1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // A full-width character at bytes 37-38 counts whole.
      {"pair across the window's end", "|" + std::string(28, '|') + "12345678" + Sjis("９") + "1",
       0, Row{1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) EXPECT_EQ(RowOf(c.line, c.zeroOption), c.row) << c.name;
}

TEST(ZolmarReaderLines, NormaliseRewritesTheWindowOnly) {
  std::string line = Sjis("∥３｜　") + "x" + std::string(40, '7') + "x\r\n";
  const int cells = NormalizeZolmarLine(static_cast<long>(line.size()), line.data());
  EXPECT_EQ(cells, 2 + 38 - 9);
  EXPECT_EQ(line.substr(0, 10), "|||3||| |7");
  EXPECT_EQ(line.substr(38), std::string(11, '7') + "x\r\n");
}

TEST(ZolmarReaderLines, NormaliseStopsAtTheLineEnd) {
  char line[] = "12\r\n9x";
  EXPECT_EQ(NormalizeZolmarLine(6, line), 2);
  EXPECT_EQ(std::string(line, 6), "12\r\n9x");
}

TEST(ZolmarReaderLines, LeadByteWithoutItsPartnerIsNoCell) {
  // The last line of a text without a line end, cut after a lead byte.
  char line[12] = "12345678\x82";
  line[9] = '\x58';  // what a ９ would need, but past the line's end
  EXPECT_EQ(NormalizeZolmarLine(9, line), 8);
  EXPECT_EQ(line[9], '\x58');
  EXPECT_EQ(Read(Repeat("123456789", 8) + "12345678\x82").result.problems, 0);
}

TEST(ZolmarReaderLines, StripKeepsTheSecondCharacterOfEachPair) {
  std::string line = "05 0A00  0|a 99";
  StripInsertedZeros(static_cast<long>(line.size()), line.data());
  EXPECT_EQ(line, "|5 |A|0| 0|a 99");
}

TEST(ZolmarReader, EmptyLineDropsAHalfGatheredProblem) {
  std::vector<std::string> lines(5, "111111111");
  lines.push_back("");
  for (int r = 1; r <= 9; ++r) lines.push_back(std::string(9, static_cast<char>('0' + r)));
  const Reading reading = Read(Lines(lines));
  ASSERT_EQ(reading.result.problems, 1);
  EXPECT_EQ(reading.slots[0]->cells[0], 1);
  EXPECT_EQ(reading.slots[0]->cells[80], 9);
}

TEST(ZolmarReader, OtherLinesDoNotBreakAProblem) {
  std::vector<std::string> lines;
  for (int r = 1; r <= 9; ++r) {
    lines.push_back(std::string(9, static_cast<char>('0' + r)));
    lines.push_back(r % 2 ? Sjis("これは注釈です") : "\tcomment");
  }
  const Reading reading = Read(Lines(lines));
  ASSERT_EQ(reading.result.problems, 1);
  EXPECT_EQ(reading.slots[0]->cells[80], 9);
}

TEST(ZolmarReader, ProblemsFillSlotsInOrderThenEmptySlots) {
  // Twelve rows: one problem, three rows dropped at the end of the text.
  const Reading reading = Read(Repeat("123456789", 12));
  EXPECT_EQ(reading.result.problems, 1);
  EXPECT_EQ(reading.result.end, TextReadEnd::kEndOfText);
  ASSERT_EQ(reading.slots.size(), 100u);
  EXPECT_EQ(reading.slots[0]->status, ZOL_STATUS_FROM_TEXT);
  for (int i = 1; i < 100; ++i) EXPECT_FALSE(reading.slots[i]) << i;
}

TEST(ZolmarReader, NoProblemWritesNothing) {
  const Reading reading = Read("no grid here\r\n" + Repeat("123456789", 8));
  EXPECT_EQ(reading.result.problems, 0);
  EXPECT_TRUE(reading.slots.empty());
}

TEST(ZolmarReader, HundredAndFirstProblemIsNotRead) {
  std::string text;
  for (int p = 0; p < 101; ++p) text += Repeat(std::string(9, static_cast<char>('1' + p % 9)), 9) + "\r\n";
  const Reading reading = Read(text);
  EXPECT_EQ(reading.result.problems, 100);
  EXPECT_EQ(reading.result.end, TextReadEnd::kCollectionFull);
  ASSERT_EQ(reading.slots.size(), 100u);
  for (int p = 0; p < 100; ++p) EXPECT_EQ(reading.slots[p]->cells[0], 1 + p % 9) << p;
}

TEST(ZolmarReader, OnlyCrLfEndsALine) {
  // A lone CR or LF is an ordinary byte: this is one line, one row.
  EXPECT_EQ(Read(Repeat("123456789\r987654321\n555555555", 9)).slots.at(0)->cells[9], 1);

  // LF-only text arrives in 512-byte pieces: 9 pieces, 9 rows, one problem,
  // each row starting where its piece starts in "123456789\n".
  std::string text;
  while (text.size() < 9 * 512) text += "123456789\n";
  text.resize(9 * 512);
  const Reading reading = Read(text);
  ASSERT_EQ(reading.result.problems, 1);
  for (int r = 0; r < 9; ++r) {
    const int start = (512 * r) % 10;
    const int first = start == 9 ? 1 : start + 1;  // a piece that starts at the LF
    EXPECT_EQ(reading.slots[0]->cells[9 * r], first) << r;
  }
}

TEST(ZolmarReader, LongLineContinuesAsTheNextLine) {
  // 600 bytes: the first piece is a row of 1s, the rest of the line a row of 2s.
  const std::string line = std::string(512, '1') + std::string(88, '2');
  const Reading reading = Read(Lines({line, "333333333", "444444444", "555555555", "666666666",
                                      "777777777", "888888888", "999999999"}));
  ASSERT_EQ(reading.result.problems, 1);
  EXPECT_EQ(reading.slots[0]->cells[0], 1);
  EXPECT_EQ(reading.slots[0]->cells[9], 2);
  EXPECT_EQ(reading.slots[0]->cells[80], 9);
}

}  // namespace
}  // namespace zeb
