// The text writer: headings, rule lines, rows and the cell table.

#include "nukanuka/nukanuka_writer.h"

#include <gtest/gtest.h>

#include "nukanuka/nukanuka_file.h"
#include "nukanuka_test_files.h"
#include "recording_surface.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

using test::Bytes;
using test::Problem;
using namespace test::sjis;

// What the writer sends to a text file for slot `slot` of `records`.
std::string FileText(const std::vector<NukaNukaProblem>& records, int slot,
                     NukaNukaTextFlags flags) {
  MemoryFile collection(test::Version2Collection(records));
  MemoryFile text;
  FileTextSink sink(text);
  WriteNukaNukaSlot(sink, collection, slot, flags);
  return std::string(text.bytes().begin(), text.bytes().end());
}

// The collector's lines do not include the heading, so the lists expected from it hold rule lines
// and rows. Tests of headings go through FileText instead.
std::vector<std::string> Lines(const Bytes& collectionBytes, int slot, NukaNukaTextFlags flags) {
  MemoryFile collection(collectionBytes);
  LineCollector sink;
  WriteNukaNukaSlot(sink, collection, slot, flags);
  return sink.lines;
}

std::vector<std::string> Lines(const NukaNukaProblem& problem, NukaNukaTextFlags flags) {
  return Lines(test::Version2Collection({problem}), 0, flags);
}

// The cells run row by row: 1, 200, 100, 0 above 15, 150, 0, 72. Between them they cover a digit,
// a letter, three marks, empty cells and a number beyond ASCII.
const NukaNukaProblem kExample = Problem(4, 2, {1, 200, 100, 0, 15, 150, 0, 72});

TEST(WriteNukaNukaSlot, TheWidthFourExampleInThreeFlagWords) {
  // 0x13 is half-width (0x01), ruled (0x02) and marks (0x10). Without the spaces bit (0x04) an
  // empty cell prints as 0.
  EXPECT_EQ(FileText({kExample}, 0, 0x13),
            "\r\n" + kHeading + "001\r\n" +
                " - - - - \r\n|1|#|.|0|\r\n - - - - \r\n|F|+|0|\xb1|\r\n - - - - \r\n");
  // 0x0D is half-width, spaces (0x04) and problem only (0x08): the cells 200, 100 and 150 turn
  // blank just as the zeros do, which leaves three spaces after the 1.
  EXPECT_EQ(Lines(kExample, 0x0D), (std::vector<std::string>{"1   ", "F  \xb1"}));
  const std::string rule =
      kCross + kDash + kCross + kDash + kCross + kDash + kCross + kDash + kCross;
  // 0x16 is ruled, spaces and marks in full width. One-digit numbers use a two-byte character and
  // two-digit ones two ASCII digits, so each cell is two bytes and the columns stay in line.
  EXPECT_EQ(Lines(kExample, 0x16),
            (std::vector<std::string>{
                rule, kBar + kOne + kBar + kWall + kBar + kDot + kBar + kSpace + kBar, rule,
                kBar + "15" + kBar + kWall2 + kBar + kSpace + kBar + "72" + kBar, rule}));
}

TEST(WriteNukaNukaSlot, HeadingsNumberTheSlotsFrom001To050) {
  std::vector<NukaNukaProblem> records(kNukaNukaSlots, Problem(1, 1, {7}));
  EXPECT_EQ(FileText(records, 0, 0x11), "\r\n" + kHeading + "001\r\n7\r\n");
  EXPECT_EQ(FileText(records, 49, 0x11), "\r\n" + kHeading + "050\r\n7\r\n");
}

TEST(WriteNukaNukaSlot, RuledRowsAreAsLongAsTheirRuleLines) {
  for (int width : {1, 37, 100}) {
    // 100 is the widest problem that is written; a width of 101 gives nothing, as
    // SlotsThatGiveNothing shows.
    const NukaNukaProblem problem = Problem(width, 2, Bytes(2 * width, 200));
    for (NukaNukaTextFlags flags : {0x13u, 0x12u}) {
      const std::vector<std::string> lines = Lines(problem, flags);
      // Two rows with a rule line above, between and below make five lines.
      ASSERT_EQ(lines.size(), 5u);
      // A row has width cells and width + 1 separators, one byte each in half width and two in
      // full. Width 37 gives 75 or 150 bytes.
      const std::size_t length = flags & NUKTEXT_HANKAKU ? 2 * width + 1 : 4 * width + 2;
      for (const std::string& line : lines) EXPECT_EQ(line.size(), length) << width << " " << flags;
    }
  }
}

TEST(WriteNukaNukaSlot, TheCellTable) {
  struct Case {
    std::uint8_t value;
    NukaNukaTextFlags flags;
    std::string text;
  };
  const NukaNukaTextFlags half = NUKTEXT_HANKAKU;
  const NukaNukaTextFlags marks = NUKTEXT_KABE;
  const NukaNukaTextFlags spaces = NUKTEXT_KUUHAKU;
  const NukaNukaTextFlags problemOnly = NUKTEXT_MONDAI;
  // Half-width numbers from 10 on follow the character codes: value + 55 gives 'A' for 10, 'Z' for
  // 35 and '~' for 71. From 72 the codes continue at 0xB1, so 99 is 0xB1 + 27 = 0xCC.
  const Case cases[] = {
      {0, half, "0"},
      {0, half | spaces, " "},
      {0, spaces, kSpace},
      {255, 0, kZero},
      {255, half | spaces | marks, " "},
      {200, half | marks, "#"},
      {200, marks, kWall},
      {150, half | marks, "+"},
      {150, marks, kWall2},
      {100, half | marks, "."},
      {250, half | marks, "."},
      {250, marks, kDot},
      // The problem only: marks are blank, whatever the marks option says.
      {200, half | marks | problemOnly, "0"},
      {150, half | marks | problemOnly | spaces, " "},
      {250, marks | problemOnly | spaces, kSpace},
      // Without marks walls and dots are zeros, even where empty cells are spaces.
      {200, half | spaces, "0"},
      {100, spaces, kZero},
      {1, half, "1"},
      {9, 0, "\x82\x58"},
      {10, half, "A"},
      {35, half, "Z"},
      {36, half, "["},
      {69, half, "|"},
      {71, half, "~"},
      {72, half, "\xb1"},
      {99, half, "\xcc"},
      {10, 0, "10"},
      {99, marks, "99"},
      {7, problemOnly, "\x82\x56"},
      // A value without meaning writes no character; ruled, only its separator.
      {101, half, ""},
      {120, 0, ""},
      {254, half | NUKTEXT_KEISEN, "||"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Lines(Problem(1, 1, {c.value}), c.flags);
    // A 1 x 1 problem gives one line, or three when ruled with the row in the middle. An empty row
    // still counts as a line; any other count becomes "?", which matches no case.
    const std::string row = lines.size() == 1 ? lines[0] : lines.size() == 3 ? lines[1] : "?";
    EXPECT_EQ(row, c.text) << int{c.value} << " with flags " << c.flags;
  }
}

TEST(WriteNukaNukaSlot, SlotsThatGiveNothing) {
  // Slots 0 to 3 each fail for a reason of their own: presence 0, width 0, height 0, width 101.
  // Slot 5 is an empty filler record and slot 50 lies past the last. Slot 0 still has two cells to
  // step over on the way to slot 4.
  const Bytes bytes =
      test::Version2Collection({Problem(2, 1, {1, 2}, 0), Problem(0, 3, {}), Problem(3, 0, {}),
                                Problem(101, 1, Bytes(101, 1)), Problem(2, 1, {5, 6})});
  for (int slot : {0, 1, 2, 3, 5, 50}) EXPECT_TRUE(Lines(bytes, slot, 0x13).empty()) << slot;
  // A record wider than 100 still has its length, so the slot after it is found.
  EXPECT_EQ(Lines(bytes, 4, 0x11), std::vector<std::string>{"56"});
}

TEST(WriteNukaNukaSlot, ARowCutShortEndsTheOutputWithoutAClosingRule) {
  // Without the filler the record ends the file, so dropping the last byte takes cell 6. Two rows
  // come out, and the rule line that would follow the second is missing too.
  Bytes bytes = test::Version2Collection({Problem(2, 3, {1, 2, 3, 4, 5, 6})}, false);
  bytes.pop_back();  // the third row is one byte short
  EXPECT_EQ(Lines(bytes, 0, 0x13), (std::vector<std::string>{" - - ", "|1|2|", " - - ", "|3|4|"}));
  // The file header, the record header and one cell remain, while the first row needs two cells.
  bytes.resize(16 + 4 + 1);  // even the first row is short: not even a heading
  MemoryFile collection(bytes);
  MemoryFile text;
  FileTextSink sink(text);
  WriteNukaNukaSlot(sink, collection, 0, 0x13);
  EXPECT_TRUE(text.bytes().empty());
}

TEST(WriteNukaNukaSlot, OnASurfaceTheHeadingTakesOneLineAndNoEmptyLineIsDrawn) {
  MemoryFile collection(test::Version2Collection({Problem(1, 1, {0}), Problem(2, 1, {3, 200})}));
  test::RecordingSurface surface;
  // The heading is drawn at y = 100 and the row one advance lower, at 113. The empty line that a
  // text file gets before the heading takes no space here.
  surface.lineAdvance = 13;
  SurfaceTextSink sink(surface, 40, 100);
  WriteNukaNukaSlot(sink, collection, 1, 0x11);
  EXPECT_EQ(surface.drawn, (std::vector<test::RecordingSurface::Text>{{40, 100, kHeading + "002"},
                                                                      {40, 113, "3#"}}));
}

TEST(ReadNukaNukaTextFlags, DefaultsAndStoredValues) {
  test::TempDir dir;
  const std::string settings = dir.File("zebconv.ini");
  // Nothing has been written to the path yet, so this reads the defaults: half-width and marks.
  EXPECT_EQ(ReadNukaNukaTextFlags(settings), 0x11u);
  // A stored 2 counts as on, so the three options that are set give 0x02 + 0x04 + 0x08 = 0x0E. The
  // Keisen=0 of the other section must not clear its bit.
  test::WriteSettings(settings, {"[NukaNukaTextOut]", "Hankaku=0", "Keisen=2", "Kuuhaku=1",
                                 "Mondai=1", "Kabe=0", "[NukaNukaTextIn]", "Keisen=0"});
  EXPECT_EQ(ReadNukaNukaTextFlags(settings), 0x0Eu);
  // Hankaku=0 belongs to another section, so the default 0x01 stays. Kabe=0 takes 0x10 away from
  // the default 0x11.
  test::WriteSettings(settings, {"[ZolmarTextOut]", "Hankaku=0", "[NukaNukaTextOut]", "Kabe=0"});
  EXPECT_EQ(ReadNukaNukaTextFlags(settings), 0x01u);
}

}  // namespace
}  // namespace zeb
