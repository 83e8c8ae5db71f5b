// The page output on a recording surface with chosen metrics: where each
// problem of a real collection file goes, what is drawn, and when it stops.

#include "nukanuka/nukanuka_description.h"
#include "zolmar/zolmar_description.h"
#include "text_printout/page_output.h"

#include <gtest/gtest.h>

#include "print_test_files.h"
#include "test_context.h"
#include "zolmar/zolmar_file.h"

namespace zeb::test {
namespace {

constexpr int kLine = 10;
constexpr int kChar = 5;

class PageOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    surface.lineAdvance = kLine;
    surface.charWidth = kChar;
    surface.pageWidth = 1000;
    surface.pageHeight = 1000;
  }
  void Cancel() { context.context.printAbortFlag.Raise(); }

  void Settings(const std::string& section, const std::vector<std::string>& keys) {
    WriteSettingsFile(settings, section, keys);
  }

  PageOutputResult PrintZolmar(const Bytes& collection, const PumpEvents& pump = {}) {
    WriteBytes(zolmar, collection);
    return PrintPages(context, ZolmarDescription(), surface, settings, zolmar, pump);
  }
  PageOutputResult PrintNukaNuka(const Bytes& collection, const PumpEvents& pump = {}) {
    WriteBytes(nukanuka, collection);
    return PrintPages(context, NukaNukaDescription(), surface, settings, nukanuka, pump);
  }

  struct Where {
    int page, x, y;
    bool operator==(const Where&) const = default;
  };
  std::vector<Where> Positions() {
    std::vector<Where> where;
    for (const DrawnBlock& block : DrawnBlocks(surface)) where.push_back({block.page, block.x, block.y});
    return where;
  }
  std::vector<std::vector<std::string>> DrawnLines() {
    std::vector<std::vector<std::string>> lines;
    for (const DrawnBlock& block : DrawnBlocks(surface)) lines.push_back(block.lines);
    return lines;
  }
  int NewPages() const {
    return static_cast<int>(std::count(surface.steps.begin(), surface.steps.end(),
                                       RecordingSurface::Step::kNewPage));
  }

  TestContext context;
  TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string zolmar = dir.File("c.zol");
  std::string nukanuka = dir.File("c.nuk");
  PageRecordingSurface surface;
};

TEST_F(PageOutputTest, ZolmarProblemsStandSideBySideInRowsAsTheTextOutputHasThem) {
  // Half-width without rules: the 19-byte header sets the width, 95 units, and
  // the next problem stands 2 characters further right; four fit in 410.
  surface.pageWidth = 410;
  const PageOutputResult result = PrintZolmar(ZolmarCollectionOf(6));
  EXPECT_TRUE(result.run.ok());
  EXPECT_EQ(result.run.problems, 6);
  EXPECT_EQ(result.pages, 1);
  EXPECT_EQ(Positions(), (std::vector<Where>{{0, 0, 0}, {0, 105, 0}, {0, 210, 0}, {0, 315, 0},
                                             {0, 0, 110}, {0, 105, 110}}));
  EXPECT_EQ(DrawnLines(), TextOutputBlocks(true, settings, zolmar));
  EXPECT_EQ(surface.drawn[0].bytes, Sjis("*ZOLMAR 問題番号001"));
  EXPECT_TRUE(surface.steps.empty()) << "the caller starts and ends the document";
}

TEST_F(PageOutputTest, RuledZolmarProblemNeedsTwentyLinesOfPage) {
  Settings("ZolmarTextOut", {"Keisen=1"});
  surface.pageWidth = 100;  // one problem per row
  struct Case {
    int pageHeight;
    std::vector<Where> expected;
  };
  // A second row at y = 210 fits only with 200 units left below it.
  for (const Case& c : {Case{410, {{0, 0, 0}, {0, 0, 210}, {1, 0, 0}}},
                        Case{409, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}}) {
    SCOPED_TRACE(c.pageHeight);
    surface = PageRecordingSurface();
    SetUp();
    surface.pageWidth = 100;
    surface.pageHeight = c.pageHeight;
    const PageOutputResult result = PrintZolmar(ZolmarCollectionOf(3));
    EXPECT_EQ(Positions(), c.expected);
    // A page break only between pages, never after the last problem.
    EXPECT_EQ(NewPages(), c.expected.back().page);
    EXPECT_EQ(result.pages, c.expected.back().page + 1);
  }
}

TEST_F(PageOutputTest, FullWidthZolmarIsDrawnLikeTheFullWidthTextOutput) {
  Settings("ZolmarTextOut", {"Hankaku=0", "Keisen=1", "Suuji=1"});
  PrintZolmar(ZolmarCollectionOf(2));
  const auto lines = DrawnLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines, TextOutputBlocks(true, settings, zolmar));
  EXPECT_EQ(lines[0][1], Sjis("＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋"));
  EXPECT_EQ(lines[0].size(), 20u);
  // 38 bytes of grid line and the gap of two characters.
  EXPECT_EQ(Positions()[1].x, 40 * kChar);
}

TEST_F(PageOutputTest, NukaNukaRowReservesTheSumAndAnEmptyRecordMovesXOn) {
  surface.pageWidth = 400;
  // Widths 5 (the 21-byte header sets 105 units) and 0; heights 2, 6, 3, 1, 1.
  const PageOutputResult result = PrintNukaNuka(NukaNukaCollection(
      {{1, 5, 2, 1}, {1, 5, 6, 2}, {1, 0, 3, 3}, {1, 5, 1, 4}, {1, 5, 1, 5}}));
  EXPECT_EQ(result.run.problems, 5) << "the empty record was placed";
  // The second problem's 6 rows exceed the 3 lines reserved so far, so the row
  // holds 3 + 7 lines; the record of width 0 draws nothing but moves x on by
  // the gap; the fifth no longer fits and starts a row a line lower.
  EXPECT_EQ(Positions(), (std::vector<Where>{{0, 0, 0}, {0, 115, 0}, {0, 240, 0}, {0, 0, 110}}));
  EXPECT_EQ(DrawnLines(), TextOutputBlocks(false, settings, nukanuka));
  EXPECT_EQ(DrawnLines()[2][0], Sjis("*ぬかぬか 問題番号004"));
}

TEST_F(PageOutputTest, ACutShortOrOverwideRecordTakesNoPlace) {
  struct Case {
    const char* name;
    bool zolmar;
    Bytes collection;
    int step;  // block width and gap
  };
  // ZOLMAR: the third slot ends after 40 cells. NukaNuka: the second record is
  // 120 wide, the fourth ends inside its first row.
  Bytes zolmarCut = ZolmarCollection({{true, 1}, {true, 2}});
  zolmarCut.insert(zolmarCut.end(), {7, 0});
  zolmarCut.insert(zolmarCut.end(), 40, 1);
  Bytes nukanukaCut = NukaNukaCollection({{1, 5, 7, 1}, {1, 120, 2, 2}, {1, 5, 7, 3}});
  nukanukaCut.resize(16 + (4 + 35) + (4 + 240) + (4 + 35));
  nukanukaCut.insert(nukanukaCut.end(), {1, 0, 8, 2, 1, 1, 1});
  for (const Case& c : {Case{"zolmar", true, zolmarCut, 105}, Case{"nukanuka", false, nukanukaCut, 115}}) {
    SCOPED_TRACE(c.name);
    surface = PageRecordingSurface();
    SetUp();
    // Two problems fill the page; a third block would break it.
    surface.pageWidth = 2 * c.step;
    surface.pageHeight = 100;
    const PageOutputResult result = c.zolmar ? PrintZolmar(c.collection) : PrintNukaNuka(c.collection);
    EXPECT_EQ(Positions(), (std::vector<Where>{{0, 0, 0}, {0, c.step, 0}}));
    EXPECT_EQ(result.run.problems, 2);
    EXPECT_EQ(NewPages(), 0) << "no page for a problem that draws nothing";
  }
}

TEST_F(PageOutputTest, ProblemHigherThanAPageStartsAtTheTopLeftOfAPage) {
  surface.pageHeight = 50;
  PrintNukaNuka(NukaNukaCollection({{1, 4, 8, 1}, {1, 4, 8, 2}}));
  EXPECT_EQ(Positions(), (std::vector<Where>{{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(DrawnLines()[1].size(), 9u) << "drawn whole, off the page's bottom edge";
}

// A problem larger than the printable area is not cut: it takes a page of its
// own at the largest type size that holds it whole, and the problems around it
// are placed as ever.
TEST_F(PageOutputTest, ProblemLargerThanAPageGetsAPageOfItsOwnInTheLargestTypeThatFits) {
  struct Case {
    const char* name;
    std::vector<std::string> settings;
    Bytes collection;
    int pageWidth;
    int pageHeight;
    std::vector<Where> expected;
    std::vector<int> advances;  // the line advance of each problem
    std::vector<int> columns;   // the character width of each problem
  };
  const Case cases[] = {
      // 120 rows and the header need 1210 of 1000 units: 8 a line (968) fits,
      // 9 (1089) would not. The small problems before and after keep their
      // size, the one after on a new page.
      {"Higher", {}, NukaNukaCollection({{1, 4, 3, 1}, {1, 50, 120, 2}, {1, 4, 3, 3}, {1, 4, 3, 4}}),
       1000, 1000, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 115, 0}}, {10, 8, 10, 10}, {5, 4, 5, 5}},
      // Ruled, 60 cells make a grid line of 121 bytes, 605 units of 400: 3 a
      // byte (363) fits, 4 (484) would not. On a still empty page it stays there.
      {"Wider", {"Keisen=1"}, NukaNukaCollection({{1, 60, 2, 1}, {1, 4, 3, 2}}), 400, 1000,
       {{0, 0, 0}, {1, 0, 0}}, {6, 10}, {3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    surface = PageRecordingSurface();
    SetUp();
    Settings("NukaNukaTextOut", c.settings);
    surface.pageWidth = c.pageWidth;
    surface.pageHeight = c.pageHeight;
    const PageOutputResult result = PrintNukaNuka(c.collection);
    EXPECT_EQ(result.run.problems, static_cast<int>(c.expected.size()));
    EXPECT_EQ(result.pages, c.expected.back().page + 1);
    EXPECT_EQ(Positions(), c.expected);
    EXPECT_EQ(DrawnLines(), TextOutputBlocks(false, settings, nukanuka)) << "every line drawn";
    std::vector<int> advances, columns;
    for (size_t i = 0; i < surface.drawn.size(); ++i) {
      if (surface.drawn[i].bytes.rfind('*', 0) != 0) continue;  // a header begins each problem
      advances.push_back(surface.advanceOfText[i]);
      columns.push_back(surface.columnOfText[i]);
    }
    EXPECT_EQ(advances, c.advances);
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(surface.lineAdvance, kLine) << "the type is back to its size";
  }
}

TEST_F(PageOutputTest, HeightsBeyondSixteenBitsBreakThePage) {
  // 163 ruled rows at a line advance of 100: 32800 units with the header.
  Settings("NukaNukaTextOut", {"Keisen=1"});
  surface.lineAdvance = 100;
  surface.pageWidth = 200;
  surface.pageHeight = 40000;
  PrintNukaNuka(NukaNukaCollection({{1, 3, 163, 1}, {1, 3, 163, 2}}));
  EXPECT_EQ(Positions(), (std::vector<Where>{{0, 0, 0}, {1, 0, 0}}));
}

TEST_F(PageOutputTest, AllEmptyCollectionsDrawNothing) {
  EXPECT_TRUE(PrintZolmar(ZolmarCollectionOf(0)).run.ok());
  const PageOutputResult result = PrintNukaNuka(NukaNukaCollection({}));
  EXPECT_TRUE(result.run.ok());
  EXPECT_EQ(result.run.problems, 0);
  EXPECT_EQ(result.pages, 1);
  EXPECT_TRUE(surface.drawn.empty());
  EXPECT_TRUE(surface.steps.empty());
}

TEST_F(PageOutputTest, CancelDuringTheFirstProblemPrintsAtMostThatProblem) {
  surface.onDraw = [this](int index) {
    if (index == 0) Cancel();
  };
  int pumps = 0;
  const PageOutputResult result = PrintZolmar(ZolmarCollectionOf(5), [&] { ++pumps; });
  EXPECT_EQ(result.end, PageOutputEnd::kCancelled);
  EXPECT_EQ(result.run.problems, 1);
  ASSERT_EQ(DrawnLines().size(), 1u);
  EXPECT_EQ(DrawnLines()[0].size(), 10u) << "the problem being drawn is finished";
  EXPECT_EQ(pumps, 1);
}

TEST_F(PageOutputTest, CancelSeenThroughTheEventPumpStopsAfterThatProblem) {
  int pumps = 0;
  const PageOutputResult result = PrintNukaNuka(NukaNukaCollection({{1, 5, 2, 1}, {1, 5, 2, 2}, {1, 5, 2, 3}}),
                                                [&] {
                                                  if (++pumps == 2) Cancel();
                                                });
  EXPECT_EQ(result.end, PageOutputEnd::kCancelled);
  EXPECT_EQ(result.run.problems, 2);
}

TEST_F(PageOutputTest, CancelAtAPageBreakDrawsNothingMore) {
  surface.pageHeight = 100;  // one row a page
  surface.pageWidth = 100;
  surface.onNewPage = [this] { Cancel(); };
  const PageOutputResult result = PrintZolmar(ZolmarCollectionOf(3));
  EXPECT_EQ(result.end, PageOutputEnd::kCancelled);
  EXPECT_EQ(Positions(), (std::vector<Where>{{0, 0, 0}}));
  EXPECT_EQ(NewPages(), 1);
}

TEST_F(PageOutputTest, RefusedPageBreakKeepsWhatWasDrawn) {
  surface.pageHeight = 100;
  surface.refuseNewPage = true;
  const PageOutputResult result = PrintZolmar(ZolmarCollectionOf(30));
  EXPECT_EQ(result.end, PageOutputEnd::kPageRefused);
  // One row: the ninth starts at 840, a tenth at 945 would not fit.
  EXPECT_EQ(result.run.problems, 9);
  EXPECT_EQ(DrawnLines().size(), 9u);
}

TEST_F(PageOutputTest, OldLayoutCollectionIsUpgradedBeforePrinting) {
  Bytes old;
  for (int record = 0; record < 3; ++record) {
    old.insert(old.end(), {7, 0});
    old.insert(old.end(), 45, static_cast<std::uint8_t>(0x12 + record));
  }
  const PageOutputResult result = PrintZolmar(old);
  EXPECT_EQ(result.run.problems, 3);
  EXPECT_TRUE(IsZolmarVersion2File(context.disk, zolmar));
  EXPECT_EQ(DrawnLines()[0][1], "121212121");
}

// An upgrade that fails draws nothing and names its cause, for the print
// command's one line.
TEST_F(PageOutputTest, AFailedUpgradeDrawsNothingAndNamesItsCause) {
  Bytes old = {7, 0};
  old.insert(old.end(), 45, 0x12);
  context.faults.Arm(FileOp::kWrite, 1, FaultKind::kDiskFull);
  const PageOutputResult result = PrintZolmar(old);
  EXPECT_TRUE(context.faults.FaultFired());
  EXPECT_EQ(result.run.outcome, RunOutcome::kCannotUpgrade);
  EXPECT_EQ(DescribeRunResult(result.run), "cannot upgrade " + zolmar + ": No space left on device");
  EXPECT_TRUE(surface.drawn.empty());
  EXPECT_EQ(ReadBytes(zolmar), old);
}

TEST_F(PageOutputTest, CollectionNotInTheCurrentLayoutDrawsNothing) {
  // Shorter than a header: the upgrade leaves it alone, and it is not read.
  const PageOutputResult result = PrintNukaNuka(Bytes{'n', 'u', 'k', 'a', '2'});
  EXPECT_EQ(result.run.outcome, RunOutcome::kCannotUpgrade);
  EXPECT_EQ(result.run.file, nukanuka);
  EXPECT_TRUE(surface.drawn.empty());
}

}  // namespace
}  // namespace zeb::test
