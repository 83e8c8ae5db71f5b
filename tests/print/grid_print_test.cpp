// The drawn layout printed to PDF by the print command and read back with
// poppler's tools: pages, headers, page numbers, paper, booklets, and the
// largest NukaNuka problem whole.

#include <gtest/gtest.h>

#include <regex>

#include "draw/collection_grids.h"
#include "draw/grid_layout.h"
#include "draw/problem_drawing.h"
#include "kinds/kinds.h"
#include "nukanuka/nukanuka_description.h"
#include "pdf_reader.h"
#include "print_test_files.h"
#include "run_print_command.h"
#include "test_context.h"

namespace zeb::test {
namespace {

constexpr const char* kSolutionWord = "\xe8\xa7\xa3\xe7\xad\x94";  // 解答

// What one page (or half a sheet) shows: the problem numbers of its headers
// in reading order, whether they are headed as solutions, its page number.
struct PageShows {
  std::vector<int> problems;
  bool solutions = false;
  int number = 0;  // 0: no page number
  bool operator==(const PageShows&) const = default;
};

void PrintTo(const PageShows& shows, std::ostream* out) {
  *out << "page " << shows.number << (shows.solutions ? " solutions" : "") << ":";
  for (int problem : shows.problems) *out << " " << problem;
}

PageShows ReadPage(const std::string& text) {
  PageShows shows;
  const std::regex header("\xe5\x95\x8f\xe9\xa1\x8c\xe7\x95\xaa\xe5\x8f\xb7([0-9]{3})");  // 問題番号
  for (std::sregex_iterator it(text.begin(), text.end(), header), end; it != end; ++it)
    shows.problems.push_back(std::stoi((*it)[1]));
  shows.solutions = text.find(kSolutionWord) != std::string::npos;
  const std::vector<std::string> lines = ComparableLines(text);
  if (!lines.empty() && std::regex_match(lines.back(), std::regex("[0-9]+")))
    shows.number = std::stoi(lines.back());
  return shows;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int i = first; i <= last; ++i) numbers.push_back(i);
  return numbers;
}

class GridPrintTest : public testing::Test {
 protected:
  int Print(std::vector<std::string> words, const std::string& collection) {
    words.insert(words.begin(), {"--settings", settings, "--layout", "grid", "--pdf", pdf});
    words.push_back(collection);
    return RunPrintWords(words);
  }

  TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string pdf = dir.File("out.pdf");
  std::string zolmar = dir.File("hundred.zol");
};

TEST_F(GridPrintTest, HundredZolmarProblemsSixToAPageThenTheirSolutions) {
  WriteBytes(zolmar, ZolmarCollectionOf(100));
  for (bool solutions : {false, true}) {
    SCOPED_TRACE(solutions);
    std::vector<std::string> words = {"--per-page", "6"};
    if (solutions) words.push_back("--solutions");
    ASSERT_EQ(Print(words, zolmar), 0);
    const int pages = solutions ? 34 : 17;
    ASSERT_EQ(PdfPageCount(pdf), pages);
    for (int page = 1; page <= pages; ++page) {
      const int first = (page - 1) % 17 * 6 + 1;
      const PageShows expected{Range(first, std::min(first + 5, 100)), page > 17, page};
      EXPECT_EQ(ReadPage(PdfText(pdf, page)), expected);
    }
  }
}

TEST_F(GridPrintTest, PagesPerPaperAndChoice) {
  WriteBytes(zolmar, ZolmarCollectionOf(100));
  struct Case {
    std::vector<std::string> words;
    int pages;
    const char* size;  // points
    int perPage;
  };
  const Case cases[] = {
      {{}, 17, "595 x 842", 6},  // the default keeps ZOLMAR cells at 7 mm or more
      {{"--per-page", "12"}, 9, "595 x 842", 12},
      {{"--per-page", "1", "--paper", "letter"}, 100, "612 x 792", 1},
      {{"--paper", "a5"}, 50, "420 x 595", 2},
      {{"--landscape"}, 17, "842 x 595", 6},
      {{"--paper", "letter", "--landscape", "--per-page", "2"}, 50, "792 x 612", 2},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& word : c.words) name += word + " ";
    SCOPED_TRACE(name);
    ASSERT_EQ(Print(c.words, zolmar), 0);
    EXPECT_EQ(PdfPageCount(pdf), c.pages);
    EXPECT_EQ(PdfPageSize(pdf), c.size);
    EXPECT_EQ(ReadPage(PdfText(pdf, 2)).problems, Range(c.perPage + 1, 2 * c.perPage));
  }
}

TEST_F(GridPrintTest, BookletOfTwelveProblemsInFoldingOrder) {
  WriteBytes(zolmar, ZolmarCollectionOf(12));
  struct Side {
    PageShows left, right;
  };
  struct Case {
    std::vector<std::string> words;
    std::vector<Side> sides;
  };
  // One problem a page: twelve pages on three sheets. Two a page (the default
  // on A5): six pages and two blank ones at the end of the booklet.
  const Case cases[] = {
      {{"--per-page", "1"},
       {{{{12}, false, 12}, {{1}, false, 1}},
        {{{2}, false, 2}, {{11}, false, 11}},
        {{{10}, false, 10}, {{3}, false, 3}},
        {{{4}, false, 4}, {{9}, false, 9}},
        {{{8}, false, 8}, {{5}, false, 5}},
        {{{6}, false, 6}, {{7}, false, 7}}}},
      {{},
       {{{}, {{1, 2}, false, 1}},
        {{{3, 4}, false, 2}, {}},
        {{{11, 12}, false, 6}, {{5, 6}, false, 3}},
        {{{7, 8}, false, 4}, {{9, 10}, false, 5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sides.size());
    std::vector<std::string> words = c.words;
    words.push_back("--booklet");
    ASSERT_EQ(Print(words, zolmar), 0);
    ASSERT_EQ(PdfPageCount(pdf), static_cast<int>(c.sides.size()));
    EXPECT_EQ(PdfPageSize(pdf), "842 x 595") << "A4 sheets, two A5 pages side by side";
    for (size_t i = 0; i < c.sides.size(); ++i) {
      SCOPED_TRACE(i);
      const int page = static_cast<int>(i) + 1;
      EXPECT_EQ(ReadPage(PdfText(pdf, page, 72, 0, 0, 421, 595)), c.sides[i].left);
      EXPECT_EQ(ReadPage(PdfText(pdf, page, 72, 421, 0, 421, 595)), c.sides[i].right);
    }
  }
}

// The first grid of Project Euler's problem 96, givens only, has its solution
// found for the page; the collection is not changed by it.
TEST_F(GridPrintTest, SolutionNotStoredIsFoundForThePageAndNotWrittenBack) {
  const char* givens = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
  Bytes collection = ZolmarCollection({{true, 0}, {true, 0}});
  for (int i = 0; i < 81; ++i) collection[16 + 2 + i] = static_cast<std::uint8_t>(givens[i] - '0');
  // The second problem has a digit twice in its first row: no solution.
  collection[16 + 83 + 2] = collection[16 + 83 + 3] = 5;
  WriteBytes(zolmar, collection);
  ASSERT_EQ(Print({"--per-page", "2", "--solutions"}, zolmar), 0);
  ASSERT_EQ(PdfPageCount(pdf), 2);
  const std::string page = PdfText(pdf, 2);
  EXPECT_EQ(ReadPage(page), (PageShows{{1, 2}, true, 2}));
  EXPECT_NE(page.find("\xe8\xa7\xa3\xe3\x81\xaa\xe3\x81\x97"), std::string::npos) << "解なし";
  // The first grid's rows, read from the words above the second header.
  const std::vector<std::string> lines = ComparableLines(page);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[1], "4 8 3 9 2 1 6 5 7");
  EXPECT_EQ(lines[9], "6 9 5 4 1 7 3 8 2");
  EXPECT_EQ(ReadBytes(zolmar), collection) << "solving for the page writes nothing back";
}

TEST_F(GridPrintTest, EmptyCollectionPrintsOneBlankPage) {
  const std::string empty = dir.File("empty.nuk");
  WriteBytes(empty, NukaNukaCollection({}));
  ASSERT_EQ(Print({"--solutions"}, empty), 0);
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(ComparableLines(PdfText(pdf, 1)).empty());
}

// Cells of a 100×100 problem with a number in the first and the last cell of
// every row, different from row to row, and some between.
Bytes LargeNukaNukaCollection() {
  Bytes collection = NukaNukaCollection({{1, 3, 2, 1}, {1, 100, 100, 2}, {1, 3, 2, 3}});
  const size_t cells = 16 + 4 + 6 + 4;
  for (int r = 0; r < 100; ++r) {
    for (int c = 0; c < 100; ++c) {
      std::uint8_t value = 0;
      if (c == 0) value = static_cast<std::uint8_t>(r % 99 + 1);
      if (c == 99) value = static_cast<std::uint8_t>((r * 37 + 11) % 99 + 1);
      if (c == 50 && r % 3 == 0) value = 7;
      collection[cells + 100 * r + c] = value;
    }
  }
  return collection;
}

TEST_F(GridPrintTest, HundredByHundredNukaNukaProblemIsPrintedWhole) {
  const std::string collection = dir.File("large.nuk");
  WriteBytes(collection, LargeNukaNukaCollection());
  ASSERT_EQ(Print({}, collection), 0);
  // The small problems keep a page of their own around it.
  ASSERT_EQ(PdfPageCount(pdf), 3);
  EXPECT_EQ(ReadPage(PdfText(pdf, 1)), (PageShows{{1}, false, 1}));
  EXPECT_EQ(ReadPage(PdfText(pdf, 3)), (PageShows{{3}, false, 3}));

  // Where the grid lies on its page, from the layout; what it shows, from the PDF.
  TestContext context;
  const draw::CollectionGrids read =
      draw::ReadCollectionGrids(context, NukaNukaDescription(), settings, collection);
  const draw::PageSize a4 = draw::PaperSize(draw::Paper::kA4, false);
  const auto plan = draw::PlanPages(a4, draw::DefaultPerPage(a4, read.problems), read.problems);
  ASSERT_EQ(plan.size(), 3u);
  const draw::PlacedProblem& placed = plan[1].front();
  constexpr double kPoints = 72 / 25.4;
  const double left = placed.x * kPoints;
  const double top = (placed.y + draw::kHeaderHeight) * kPoints;
  const double cell = placed.cell * kPoints;
  EXPECT_LE(left + 100 * cell, 595 - 10 * kPoints) << "inside the right margin";
  EXPECT_LE(top + 100 * cell, 842 - 10 * kPoints) << "inside the bottom margin";

  std::vector<std::vector<PdfWord>> rows(100);
  for (const PdfWord& word : PdfWords(pdf, 2)) {
    const int row = static_cast<int>((word.y() - top) / cell);
    if (word.y() > top && row < 100) rows[row].push_back(word);
  }
  for (int r = 0; r < 100; ++r) {
    SCOPED_TRACE(r);
    auto& words = rows[r];
    ASSERT_GE(words.size(), 2u);
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.x() < b.x(); });
    EXPECT_EQ(words.front().text, std::to_string(r % 99 + 1));
    EXPECT_EQ(words.back().text, std::to_string((r * 37 + 11) % 99 + 1));
    // Each number in the middle of its cell.
    EXPECT_NEAR(words.front().x(), left + cell / 2, cell / 4);
    EXPECT_NEAR(words.back().x(), left + 99.5 * cell, cell / 4);
  }
}

}  // namespace
}  // namespace zeb::test
