// Detection names the one format that the whole text follows, and says which
// formats were candidates when it cannot.

#include <gtest/gtest.h>

#include "format_test_support.h"
#include "test_files.h"

namespace zeb::test {
namespace {

const std::string kGrid = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

std::string Rows(const std::string& cells) {
  std::string text;
  for (int r = 0; r < 9; ++r) text += cells.substr(9 * r, 9) + "\n";
  return text;
}

struct Case {
  const char* name;
  std::string text;
  const char* format;   // nullptr: none is named
  const char* message;  // part of the message when none is named
};

TEST(Detection, NamesTheOneFormatOrTheCandidates) {
  const std::vector<Case> cases = {
      {"lines", kGrid + "\n" + kGrid + " 3.4\n", "line", ""},
      {"rows under headings", "Grid 1\n" + Rows(kGrid) + "Grid 2\n" + Rows(kGrid), "rows", ""},
      {"csv beats the lines it holds", "Puzzle,Solution\n" + kGrid + ",\n", "csv", ""},
      {"boxed", " 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n-------+-------+-------\n"
                " 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n-------+-------+-------\n"
                " 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n",
       "boxed", ""},
      {"links", "https://puzz.link/p?sudoku/9/9/zzzzg\n", "url", ""},
      {"an empty text", "", nullptr, "no format finds a problem in t.txt"},
      {"nothing whole", kGrid + "\n" + kGrid.substr(3) + "\n", nullptr,
       "no format reads it whole (line reads 1 problem, then t.txt:2: a line of 78 cells, 81 wanted"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(dir.File("t.txt"), c.text);
    const Detection<ZolmarProblem> detection =
        DetectFormat<ZolmarProblem>(dir.File("t.txt"), ReadContext{"t.txt", "", {}});
    if (c.format) {
      ASSERT_NE(detection.format, nullptr) << detection.message;
      EXPECT_EQ(detection.format->name, c.format);
    } else {
      EXPECT_EQ(detection.format, nullptr);
      EXPECT_NE(detection.message.find(c.message), std::string::npos) << detection.message;
    }
  }
}

TEST(Detection, TheOwnLayoutIsKnownWhereNoPublicFormatReadsIt) {
  TempDir dir;
  // The own writer's full-width layout, which no public format reads.
  const std::vector<ZolmarProblem> problems = {Zolmar(kGrid)};
  WriteText(dir.File("z.txt"), WriteText<ZolmarProblem>("zeb", problems));
  const Detection<ZolmarProblem> zolmar = DetectFormat<ZolmarProblem>(dir.File("z.txt"), ReadContext{"z.txt", "", {}});
  ASSERT_NE(zolmar.format, nullptr) << zolmar.message;
  EXPECT_TRUE(zolmar.format->name == "zeb" || zolmar.format->name == "rows") << zolmar.format->name;
  EXPECT_EQ(zolmar.problems, 1);

  const std::vector<NukaNukaProblem> walls = {NukaNuka(3, 2, {0, 5, 0, 0, 0, 1})};
  WriteText(dir.File("n.txt"), WriteText<NukaNukaProblem>("zeb", walls));
  const Detection<NukaNukaProblem> nukanuka =
      DetectFormat<NukaNukaProblem>(dir.File("n.txt"), ReadContext{"n.txt", "", {}});
  ASSERT_NE(nukanuka.format, nullptr) << nukanuka.message;
  EXPECT_EQ(nukanuka.problems, 1);
}

TEST(Detection, TheOwnLayoutIsNotTakenForLinesItMisreads) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 50; ++i) text += kGrid + "\r\n";
  WriteText(dir.File("t.txt"), text);
  const Detection<ZolmarProblem> detection = DetectFormat<ZolmarProblem>(dir.File("t.txt"), ReadContext{"t.txt", "", {}});
  ASSERT_NE(detection.format, nullptr) << detection.message;
  EXPECT_EQ(detection.format->name, "line");
  EXPECT_EQ(detection.problems, 50);
}

}  // namespace
}  // namespace zeb::test
