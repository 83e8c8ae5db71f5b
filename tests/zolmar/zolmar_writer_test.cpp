// The text writers: every character, ruled line and header byte of both
// layouts, on the file, drawing-surface and line-collector sinks.

#include <gtest/gtest.h>

#include "recording_surface.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_writer.h"
#include "zolmar_test_files.h"

namespace zeb {
namespace {

using test::Sjis;

constexpr ZolmarTextFlags H = ZOLTEXT_HANKAKU;
constexpr ZolmarTextFlags K = ZOLTEXT_KEISEN;
constexpr ZolmarTextFlags B = ZOLTEXT_KUUHAKU;
constexpr ZolmarTextFlags Z = ZOLTEXT_ZERO;
constexpr ZolmarTextFlags M = ZOLTEXT_MONDAI;
constexpr ZolmarTextFlags S = ZOLTEXT_SUUJI;

// "*ZOLMAR 問題番号"
const std::string kHeaderStart = "*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86";

// A problem whose row 0 is the row of the examples: 3, 11, 2, 5, 0, 4, 7, 18, 6.
ZolmarProblem ExampleProblem() {
  // Rows 1 to 8 stay all 1, so their expected text is the same in each digit layout and only row 0
  // tells the flags apart.
  ZolmarProblem problem = test::UniformProblem(1);
  const std::uint8_t row[9] = {3, 11, 2, 5, 0, 4, 7, 18, 6};
  std::copy(std::begin(row), std::end(row), problem.cells.begin());
  return problem;
}

std::vector<std::string> GridLines(const ZolmarProblem& problem, ZolmarTextFlags flags) {
  LineCollector lines;
  // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value. The
  // collector's lines hold the grid without the header, so index 0 is the first ruled line or row.
  EXPECT_TRUE(WriteZolmarProblem(lines, problem, 0, flags));
  return lines.lines;
}

// The buffer is not treated as terminated: the returned count, one byte for half-width and two for
// full-width, sets the length.
std::string CellString(ZolmarTextFlags flags, std::uint8_t value) {
  char out[2];
  const int n = CellChar(flags, value, out);
  return std::string(out, static_cast<std::size_t>(n));
}

// A count of 0 means no prefix and gives an empty string.
std::string PrefixString(ZolmarTextFlags flags, std::uint8_t value) {
  char out[2];
  const int n = ZeroPrefixChar(flags, value, out);
  return std::string(out, static_cast<std::size_t>(n));
}

// One flag combination and the text expected for row 0 of ExampleProblem, kept in UTF-8 for
// reading and converted to Shift-JIS before the comparison.
struct RowExample {
  ZolmarTextFlags flags;
  const char* utf8Line;
};

class RowExamples : public testing::TestWithParam<RowExample> {};

TEST_P(RowExamples, WriteTheRowAsTheTableShows) {
  const RowExample& example = GetParam();
  const std::vector<std::string> lines = GridLines(ExampleProblem(), example.flags);
  // With KEISEN a ruled line comes first, which moves row 0 to index 1.
  const std::size_t row0 = (example.flags & K) ? 1 : 0;
  ASSERT_GT(lines.size(), row0);
  EXPECT_EQ(lines[row0], Sjis(example.utf8Line));
}

// Cells 11 and 18 show the choice: as digits they give 1 and 8, with SUUJI A and H, and with
// MONDAI they are blanked like the 0 in the middle. KUUHAKU decides whether a blank is a space or
// a zero. With ZERO, MONDAI and KUUHAKU together, 3, 11, 2 becomes "03", two spaces, "02", because
// the prefix of a blank cell is a space too.
INSTANTIATE_TEST_SUITE_P(
    Table, RowExamples,
    testing::Values(RowExample{H, "312504786"}, RowExample{H | S, "3A25047H6"},
                    RowExample{H | M, "302504706"}, RowExample{H | M | B, "3 25 47 6"},
                    RowExample{H | Z, "030102050004070806"},
                    RowExample{H | Z | M | B, "03  0205  0407  06"},
                    RowExample{0, "３１２５０４７８６"},
                    RowExample{K | S, "∥３｜Ａ｜２∥５｜０｜４∥７｜Ｈ｜６∥"},
                    RowExample{K | M | B, "∥３｜　｜２∥５｜　｜４∥７｜　｜６∥"},
                    RowExample{H | Z | K, "|03|01|02|05|00|04|07|08|06|"},
                    // MONDAI leaves the given digits and makes SUUJI change nothing.
                    RowExample{H | M | S, "302504706"}, RowExample{M | S, "３０２５０４７０６"}));

TEST(ZolmarCellChar, FullWidthCharactersHaveTheirShiftJisBytes) {
  // One value for each full-width character the writer can produce.
  EXPECT_EQ(CellString(0, 0), "\x82\x4f");       // ０: blank without KUUHAKU
  EXPECT_EQ(CellString(B, 0), "\x81\x40");       // full-width space
  EXPECT_EQ(CellString(0, 9), "\x82\x58");       // ９
  EXPECT_EQ(CellString(S, 11), "\x82\x60");      // Ａ
  EXPECT_EQ(CellString(S, 19), "\x82\x68");      // Ｉ
  EXPECT_EQ(CellString(S, 21), "\x82\x81");      // ａ
  EXPECT_EQ(CellString(S, 28), "\x82\x88");      // ｈ
  EXPECT_EQ(CellString(S, 29), "\x82\x89");      // ｉ
  EXPECT_EQ(CellString(0, 25), "\x82\x54");      // ５ for a second-kind 5 as a digit
  EXPECT_EQ(CellString(H | S, 25), "e");
}

TEST(ZolmarCellChar, ValuesOnlyAnOldFileHoldsHaveOneRendering) {
  // 10: "0" as a digit, byte 0x40 as a letter (half-width), "ｉ" full-width.
  EXPECT_EQ(CellString(H, 10), "0");
  EXPECT_EQ(CellString(0, 10), "\x82\x4f");  // ０
  EXPECT_EQ(CellString(H | S, 10), "\x40");
  EXPECT_EQ(CellString(S, 10), "\x82\x89");  // ｉ
  EXPECT_EQ(CellString(H | M, 10), "0");     // written blank
  EXPECT_EQ(CellString(H | M | B, 15), " ");
  // 20 and up wrap around modulo 256.
  EXPECT_EQ(CellString(H, 20), "0");
  // Values from 20 up add 28 as a digit and 76 as a letter, so 20 gives 48 ('0') and 96 (0x60).
  EXPECT_EQ(CellString(H | S, 20), "\x60");
  // 255 + 28 = 283 wraps to 27, and 255 + 76 = 331 on the next line wraps to 75, which is 'K'.
  EXPECT_EQ(CellString(H, 255), std::string(1, static_cast<char>((255 + 28) % 256)));
  EXPECT_EQ(CellString(H | S, 255), std::string(1, static_cast<char>((255 + 76) % 256)));
  EXPECT_EQ(CellString(H, 30), ":");
  EXPECT_EQ(CellString(0, 30), "\x82\x89");  // no full-width form of its own: ｉ
}

// The prefix depends on how the cell ends up being written, not on its value alone: 17 takes "0"
// while it is shown, but a space once MONDAI blanks it and KUUHAKU turns blanks into spaces.
TEST(ZolmarZeroPrefix, FollowsTheWrittenCell) {
  EXPECT_EQ(PrefixString(H, 5), "");  // no prefix without ZERO
  EXPECT_EQ(PrefixString(H | Z, 0), "0");
  EXPECT_EQ(PrefixString(H | Z | B, 0), " ");
  EXPECT_EQ(PrefixString(H | Z | B, 7), "0");
  EXPECT_EQ(PrefixString(H | Z | B, 17), "0");      // written as a digit or letter
  EXPECT_EQ(PrefixString(H | Z | B | M, 17), " ");  // written blank
  EXPECT_EQ(PrefixString(H | Z | M, 10), "0");
}

TEST(ZolmarWriter, HalfWidthRuledLines) {
  const std::vector<std::string> plain = GridLines(ExampleProblem(), H | K);
  // Nine rows and ten ruled lines, with the ruled lines at the even indexes.
  ASSERT_EQ(plain.size(), 19u);
  for (std::size_t i = 0; i < plain.size(); i += 2) EXPECT_EQ(plain[i], "+-+-+-+-+-+-+-+-+-+");

  const std::vector<std::string> zero = GridLines(ExampleProblem(), H | K | Z);
  ASSERT_EQ(zero.size(), 19u);
  const std::string wide = Sjis("+－+－+－+－+－+－+－+－+－+");
  // Nine pairs of a one-byte plus and a two-byte dash, then a closing plus: 9 * 3 + 1 = 28. The
  // wider dash matches the two characters ZERO gives each cell.
  EXPECT_EQ(wide.size(), 28u);
  for (std::size_t i = 0; i < zero.size(); i += 2) EXPECT_EQ(zero[i], wide);
}

TEST(ZolmarWriter, FullWidthRuledLinesAreThickAtTheBoxEdges) {
  const std::string thick = Sjis("＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋");
  const std::string thin = Sjis("＋－＋－＋－＋－＋－＋－＋－＋－＋－＋");
  // Nineteen characters of two bytes each.
  ASSERT_EQ(thick.size(), 38u);
  ASSERT_EQ(thin.size(), 38u);
  EXPECT_EQ(thick.substr(0, 4), "\x81\x7b\x81\x81");
  EXPECT_EQ(thin.substr(0, 4), "\x81\x7b\x81\x7c");
  for (ZolmarTextFlags flags : {K, K | Z}) {  // ZERO changes nothing in the full-width layout
    const std::vector<std::string> lines = GridLines(ExampleProblem(), flags);
    ASSERT_EQ(lines.size(), 19u);
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(lines[2 * i], i % 3 == 0 ? thick : thin) << i;
    EXPECT_EQ(lines[1], Sjis("∥３｜１｜２∥５｜０｜４∥７｜８｜６∥"));
  }
}

TEST(ZolmarWriter, FileSinkWritesEmptyLineHeaderAndNineRows) {
  const test::Bytes collection = test::Version2Collection({ExampleProblem()});
  MemoryFile file(collection);
  MemoryFile text;
  FileTextSink sink(text);
  WriteZolmarHankaku(sink, file, 0, H);
  // The number is joined on as a separate string; written straight after \x86 in one literal, its
  // digits would be taken into the hex escape.
  std::string expected = "\r\n" + kHeaderStart + "001\r\n312504786\r\n";
  for (int r = 1; r < 9; ++r) expected += "111111111\r\n";
  EXPECT_EQ(std::string(text.bytes().begin(), text.bytes().end()), expected);
}

TEST(ZolmarWriter, HeaderCarriesTheSlotNumberPlusOne) {
  // The 98 slots between the two problems stay empty at 2 bytes each, so slot 99 starts 83 + 98 *
  // 2 = 279 bytes after the header. Reaching it means stepping over slots of both sizes.
  std::vector<test::Slot> slots(100);
  // All cells are 0, yet the slot counts as occupied, because its status decides that.
  slots[0] = test::UniformProblem(0);
  slots[99] = test::UniformProblem(0);
  MemoryFile file(test::Version2Collection(slots));
  for (int slot : {0, 99}) {
    MemoryFile text;
    FileTextSink sink(text);
    WriteZolmarSlot(sink, file, slot, H);
    const std::string out(text.bytes().begin(), text.bytes().end());
    const std::string header = kHeaderStart + (slot == 0 ? "001" : "100");
    ASSERT_EQ(header.size(), 19u);
    // The line end before the header takes 2 bytes, the header 19 and its own line end 2.
    EXPECT_EQ(out.substr(0, 2 + 19 + 2), "\r\n" + header + "\r\n");
  }
}

TEST(ZolmarWriter, EmptyMissingOrCutShortSlotsGiveNothing) {
  test::Bytes cutShort = test::Version2Collection({test::UniformProblem(3)});
  // One missing byte leaves the status and 80 cells; not even the complete rows may be written.
  cutShort.resize(cutShort.size() - 1);
  struct Case {
    const char* name;
    test::Bytes collection;
    int slot;
  } cases[] = {
      {"empty slot", test::Version2Collection({std::nullopt}), 0},
      {"past the last slot", test::Version2Collection({test::UniformProblem(3)}), 1},
      {"cells cut short", cutShort, 0},
      {"status cut short", test::Bytes(kZolmarHeader.begin(), kZolmarHeader.end()), 0},
  };
  for (const Case& c : cases) {
    MemoryFile file(c.collection);
    MemoryFile text;
    FileTextSink sink(text);
    // Both layouts write to the same text, which must stay empty throughout, so a header with no
    // grid after it would fail as well.
    for (ZolmarTextFlags flags : {H, ZolmarTextFlags{0}}) WriteZolmarSlot(sink, file, c.slot, flags);
    EXPECT_TRUE(text.bytes().empty()) << c.name;
  }
}

// The named writers override the HANKAKU flag in both directions: the half-width one is called
// without it and the full-width one with it.
TEST(ZolmarWriter, EachWriterKeepsItsOwnLayout) {
  MemoryFile file(test::Version2Collection({ExampleProblem()}));
  LineCollector half;
  LineCollector full;
  WriteZolmarHankaku(half, file, 0, 0);
  WriteZolmarZenkaku(full, file, 0, H);
  ASSERT_EQ(half.lines.size(), 9u);
  ASSERT_EQ(full.lines.size(), 9u);
  EXPECT_EQ(half.lines[0], "312504786");
  EXPECT_EQ(full.lines[0], Sjis("３１２５０４７８６"));
}

TEST(ZolmarWriter, SurfaceGetsNoLineEndsAndOneAdvancePerLine) {
  MemoryFile file(test::Version2Collection({ExampleProblem()}));
  test::RecordingSurface surface;
  surface.lineAdvance = 21;
  SurfaceTextSink sink(surface, 40, 100);
  WriteZolmarZenkaku(sink, file, 0, K);
  // The header and 19 grid lines. The empty line that the file sink puts before the header is not
  // drawn here.
  ASSERT_EQ(surface.drawn.size(), 20u);
  EXPECT_EQ(surface.drawn[0], (test::RecordingSurface::Text{40, 100, kHeaderStart + "001"}));
  // The header is drawn at 100 and each line after it 21 lower, so the last lands at 499.
  EXPECT_EQ(surface.drawn[19].y, 100 + 19 * 21);
  for (const auto& text : surface.drawn) {
    EXPECT_EQ(text.x, 40);
    EXPECT_EQ(text.bytes.find('\r'), std::string::npos);
  }
}

// A sink that refuses every line from the `failAt`-th on (0 is the header).
class RefusingSink : public TextSink {
 public:
  explicit RefusingSink(int failAt) : failAt_(failAt) {}
  bool PutHeader(std::string_view line) override { return PutLine(line); }
  // The call is counted before the comparison, so refused calls count too. With failAt 1 the
  // header passes (1 <= 1) and the first grid line is refused (2 <= 1 is false).
  bool PutLine(std::string_view) override { return ++calls_ <= failAt_; }
  int calls() const { return calls_; }

 private:
  int failAt_;
  int calls_ = 0;
};

TEST(ZolmarWriter, RefusedLineEndsTheProblem) {
  for (int failAt : {0, 1, 5}) {
    RefusingSink sink(failAt);
    EXPECT_FALSE(WriteZolmarProblem(sink, ExampleProblem(), 0, H | K));
    // The refused call must be the last one: failAt 5 accepts five lines, refuses the sixth and
    // expects exactly six calls.
    EXPECT_EQ(sink.calls(), failAt + 1);
  }
}

}  // namespace
}  // namespace zeb
