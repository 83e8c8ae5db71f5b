// The text reader: which lines are grid rows, how they become cells, and how
// problems are cut apart and stored.

#include "nukanuka/nukanuka_reader.h"

#include <gtest/gtest.h>

#include "nukanuka/nukanuka_file.h"
#include "nukanuka_test_files.h"
#include "platform/memory_file_system.h"
#include "recording_services.h"
#include "settings/run_context.h"

namespace zeb {
namespace {

using test::Bytes;
using test::Problem;
using namespace test::sjis;

struct Read {
  TextReadResult result;
  Bytes collection;
  std::vector<NukaNukaProblem> problems() const {
    return test::PresentRecords(test::ParseVersion2(collection));
  }
};

// Reads `text` into a new collection in memory.
Read ReadText(const std::string& text, bool recogniseRules = false) {
  MemoryFile collection(Bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end()));
  collection.Seek(0, SeekOrigin::kEnd);
  MemoryFile textFile(Bytes(text.begin(), text.end()));
  Read read;
  read.result = ReadNukaNukaText(collection, textFile, recogniseRules ? 1 : 0);
  read.collection = collection.bytes();
  return read;
}

std::vector<NukaNukaProblem> Problems(const std::string& text, bool recogniseRules = false) {
  return ReadText(text, recogniseRules).problems();
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool Validates(const std::string& line, bool& fullWidth) {
  return ValidateNukaNukaLine(static_cast<long>(line.size()), fullWidth, line.data());
}

TEST(ValidateNukaNukaLine, WhichLinesAreGridLines) {
  struct Case {
    std::string line;
    bool valid;
    bool setsFullWidth;
  };
  const Case cases[] = {
      {"1#.+0 ?AZ~\xb1\xcc\r\n", true, false},
      {"|1|2|\r\n", true, false},
      {"12\r\nanything after the line end", true, false},
      {"*"
       "\x82\xca\x82\xa9 001\r\n",
       false, false},                 // a heading
      {" - - - \r\n", false, false},  // a half-width rule line
      {"1\t2\r\n", false, false},
      {"12\r3\r\n", false, false},     // a CR alone is no line end
      {"\xb0\xcd\r\n", false, false},  // ｰ and ﾍ lie outside the katakana range
      {kBar + kOne + kBar + "\r\n", true, true},
      {kCross + kDash + kCross + "\r\n", true, true},              // a full-width rule line
      {kSquare + "\x81\x96\x81\x61\x81\x81\x86\xa4", true, true},  // □＊∥＝ and 86 A4, no line end
      {"12" + kWall + "\x82\xa0" + "\r\n", false, true},  // あ after ■: mode set, yet no grid line
      {"\x82\xa0" + kWall, false, false},                 // あ first: the line ends before ■
      {"1\x81", false, false},                            // a lead byte without its partner
  };
  for (const Case& c : cases) {
    bool fullWidth = false;
    EXPECT_EQ(Validates(c.line, fullWidth), c.valid) << c.line;
    EXPECT_EQ(fullWidth, c.setsFullWidth) << c.line;
  }
  bool fullWidth = true;
  EXPECT_TRUE(Validates("123\r\n", fullWidth));
  EXPECT_TRUE(fullWidth) << "validation never clears the mode";
}

// Every byte value at every place of a long line, where many bytes are
// looked at together: only the half-width bytes of a grid line keep it one.
TEST(ValidateNukaNukaLine, EveryByteAnywhereInALongLine) {
  const auto isGridByte = [](int b) {
    return (b >= '0' && b <= '9') || (b >= 0x41 && b <= 0x7e) || (b >= 0xb1 && b <= 0xcc) || b == '#' ||
           b == '+' || b == '?' || b == ' ' || b == '.';
  };
  for (int b = 0; b < 256; ++b) {
    for (const std::size_t at : {0u, 7u, 8u, 15u, 16u, 17u, 31u, 32u, 46u}) {
      std::string line(48, '1');
      line[at] = static_cast<char>(b);  // followed by "1", which no lead byte pairs with
      line += "\r\n";
      bool fullWidth = false;
      EXPECT_EQ(Validates(line, fullWidth), isGridByte(b)) << "byte " << b << " at " << at;
      EXPECT_FALSE(fullWidth);
    }
  }
}

TEST(NormalizeNukaNukaLine, FullWidthCharactersBecomeHalfWidthPairs) {
  struct Case {
    std::string line;
    std::string normalized;
    bool holdsCell;
  };
  const Case cases[] = {
      {kBar + kOne + kBar + kWall + kBar + kDot + kBar + kSpace + kBar + "\r\n",
       "||1|||#|||.|||0|||\r\n", true},
      {kZero + kSquare + kWall2 + "  " + "\x82\x58", "0|0|+|0|9|", true},
      {kBar + "15" + kBar + "72" + kBar + "\r\n", "||15||72||\r\n", true},
      {kCross + kDash + kCross + "\x81\x81" + "\r\n", "||-|||-|\r\n", false},
      {"\x81\x96\x81\x61\x86\xa4?", "||||||?", false},
      {" " + kFive, " 5|", true},  // a single space stays
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(NormalizeNukaNukaLine(static_cast<long>(line.size()), line.data()), c.holdsCell)
        << c.line;
    EXPECT_EQ(line, c.normalized);
  }
}

TEST(ReadNukaNukaText, HalfWidthCells) {
  EXPECT_EQ(Problems(Lines({"0123456789", "", "ABZ[|~\xb1\xcc .#+?"})),
            (std::vector<NukaNukaProblem>{
                Problem(10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
                Problem(12, 1, {10, 11, 35, 36, 69, 71, 72, 99, 0, 100, 200, 150})}));
}

TEST(ReadNukaNukaText, RuledLinesWithAndWithoutRecognition) {
  const std::string text = Lines({" - - - ", "|1|#|", " - - - "});
  EXPECT_EQ(Problems(text, false),
            std::vector<NukaNukaProblem>{Problem(5, 1, {69, 1, 69, 200, 69})});
  EXPECT_EQ(Problems(text, true), std::vector<NukaNukaProblem>{Problem(2, 1, {1, 200})});
  // In the full-width layout the separators give no cell either way.
  const std::string full =
      Lines({kCross + kDash + kCross + kDash + kCross, kBar + kOne + kBar + "15" + kBar,
             kCross + kDash + kCross + kDash + kCross});
  for (bool recognise : {false, true})
    EXPECT_EQ(Problems(full, recognise), std::vector<NukaNukaProblem>{Problem(2, 1, {1, 15})});
}

TEST(ReadNukaNukaText, TheFullWidthModeHoldsFromItsLineToTheNextEmptyLine) {
  const std::string text = Lines({"1234", kOne + "234", "1234", "", "1234"});
  EXPECT_EQ(Problems(text),
            (std::vector<NukaNukaProblem>{Problem(4, 3, {1, 2, 3, 4, 1, 23, 4, 0, 12, 34, 0, 0}),
                                          Problem(4, 1, {1, 2, 3, 4})}));
}

TEST(ReadNukaNukaText, SpacesAreOneCellEachHalfWidthAndOnePerPairFullWidth) {
  EXPECT_EQ(Problems(Lines({"1    2"})),
            std::vector<NukaNukaProblem>{Problem(6, 1, {1, 0, 0, 0, 0, 2})});
  EXPECT_EQ(Problems(Lines({kOne + "    " + kOne})),
            std::vector<NukaNukaProblem>{Problem(4, 1, {1, 0, 0, 1})});
}

TEST(ReadNukaNukaText, ALineOf150CellsStoresTheFirst100) {
  std::string line;
  for (int i = 0; i < 150; ++i) line += static_cast<char>(i < 100 ? '1' + i % 9 : '#');
  const std::vector<NukaNukaProblem> problems = Problems(Lines({line, line}));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].width, 100);
  EXPECT_EQ(problems[0].height, 2);
  EXPECT_EQ(problems[0].cells[99], 1 + 99 % 9);
}

TEST(ReadNukaNukaText, AQuestionMarkIsAllowedAndGivesNoCell) {
  EXPECT_EQ(Problems(Lines({"1?2", "?", "?34?"})),
            std::vector<NukaNukaProblem>{Problem(2, 2, {1, 2, 3, 4})});
  // A problem made only of such lines is no problem.
  const Read read = ReadText(Lines({"???", "?"}));
  EXPECT_EQ(read.result.problems, 0);
  EXPECT_EQ(read.collection.size(), 16u) << "nothing written";
}

TEST(ReadNukaNukaText, HeadingsAndOtherLinesDoNotSeparateProblems) {
  const std::string text =
      Lines({"*\x82\xca\x82\xa9 001", "12", "*\x82\xca\x82\xa9 002", "34", "\ta comment", "56"});
  EXPECT_EQ(Problems(text), std::vector<NukaNukaProblem>{Problem(2, 3, {1, 2, 3, 4, 5, 6})});
}

TEST(ReadNukaNukaText, UnevenRowsArePaddedOrCutToTheFirstRow) {
  EXPECT_EQ(Problems(Lines({"123", "4", "56789"})),
            std::vector<NukaNukaProblem>{Problem(3, 3, {1, 2, 3, 4, 0, 0, 5, 6, 7})});
}

TEST(ReadNukaNukaText, RowsPastThe255thAreDropped) {
  std::string text;
  for (int row = 0; row < 300; ++row) text += (row < 255 ? "12" : "99") + std::string("\r\n");
  text += "\r\n34\r\n";
  const std::vector<NukaNukaProblem> problems = Problems(text);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], Problem(2, 255, [] {
              Bytes cells;
              for (int row = 0; row < 255; ++row) cells.insert(cells.end(), {1, 2});
              return cells;
            }()));
  EXPECT_EQ(problems[1], Problem(2, 1, {3, 4}));
}

TEST(ReadNukaNukaText, ThreeProblemsGiveFortySevenEmptyRecordsAfterThem) {
  const Read read = ReadText(Lines({"12", "34", "", "", "5", "", "#."}));
  EXPECT_EQ(read.result.problems, 3);
  EXPECT_EQ(read.result.end, TextReadEnd::kEndOfText);
  EXPECT_EQ(read.collection,
            test::Version2Collection(
                {Problem(2, 2, {1, 2, 3, 4}), Problem(1, 1, {5}), Problem(2, 1, {200, 100})}));
}

TEST(ReadNukaNukaText, TheFiftiethProblemEndsTheReading) {
  std::string text;
  for (int n = 0; n < 51; ++n) text += std::to_string(n % 9 + 1) + "\r\n\r\n";
  const Read read = ReadText(text);
  EXPECT_EQ(read.result.problems, 50);
  EXPECT_EQ(read.result.end, TextReadEnd::kCollectionFull);
  EXPECT_EQ(read.collection.size(), 16u + 50 * 5) << "nothing of the 51st";
  // Ended by the end of the text instead, the 50th needs no empty line.
  text.resize(text.size() - 6);
  const Read atEnd = ReadText(text);
  EXPECT_EQ(atEnd.result.problems, 50);
  EXPECT_EQ(atEnd.collection.size(), 16u + 50 * 5);
}

TEST(ReadNukaNukaText, ALongLineArrivesInPiecesOf512Bytes) {
  // LF line ends do not end lines: the text is judged in 512-byte pieces.
  std::string text(600, '1');
  text[3] = '\n';
  text[520] = '\n';
  EXPECT_TRUE(Problems(text).empty());
  // Pieces of 512 cell characters each make rows of their own.
  EXPECT_EQ(Problems(std::string(512, '2') + "3\r\n"),
            std::vector<NukaNukaProblem>{Problem(100, 2, [] {
              Bytes cells(100, 2);
              cells.insert(cells.end(), {3});
              cells.resize(200, 0);
              return cells;
            }())});
}

TEST(ReadNukaNukaText, NoGridLineStoresNothing) {
  const Read read = ReadText(Lines({"*\x82\xca heading only", "", " - - "}));
  EXPECT_EQ(read.result.problems, 0);
  EXPECT_EQ(read.result.end, TextReadEnd::kEndOfText);
  EXPECT_EQ(read.collection.size(), 16u);
}

}  // namespace
}  // namespace zeb
