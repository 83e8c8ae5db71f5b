// One problem from a text in memory, as the collection window pastes it.

#include <gtest/gtest.h>

#include "format_test_support.h"
#include "formats/text_problem.h"
#include "test_context.h"
#include "test_files.h"
#include "zolmar/zolmar_writer.h"

namespace zeb::test {
namespace {

const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

TEST(TextProblem, ReadsAPasteInAnyFormat) {
  TestContext run;
  const TextProblem<NukaNukaProblem> link =
      ReadProblemFromText<NukaNukaProblem>(run.context, "https://puzz.link/p?nurikabe/3/1/1h\n", "");
  ASSERT_TRUE(link.problem) << link.error;
  EXPECT_EQ(link.format, "url");
  EXPECT_EQ(*link.problem, NukaNuka(3, 1, {1, 0, 0}));

  const TextProblem<ZolmarProblem> line = ReadProblemFromText<ZolmarProblem>(run.context, kPuzzle, "");
  ASSERT_TRUE(line.problem) << line.error;
  EXPECT_EQ(line.format, "line");
  EXPECT_EQ(*line.problem, Zolmar(kPuzzle));
  EXPECT_EQ(line.problems, 1);
}

TEST(TextProblem, TellsWhatItRefusedAndWhyNothingWasRead) {
  TestContext run;
  const TextProblem<NukaNukaProblem> some = ReadProblemFromText<NukaNukaProblem>(
      run.context, "nurikabe/2/1/1g\nnurikabe/2/1/.g\nnurikabe/2/1/g2\n", "");
  ASSERT_TRUE(some.problem) << some.error;
  EXPECT_EQ(some.problems, 2);
  EXPECT_EQ(some.diagnostics, std::vector<std::string>{"paste:2: an unknown clue (\".\") cannot be stored"});

  const TextProblem<ZolmarProblem> none = ReadProblemFromText<ZolmarProblem>(run.context, "no puzzle here", "");
  EXPECT_FALSE(none.problem);
  EXPECT_NE(none.error.find("paste"), std::string::npos) << none.error;
}

// A paste in the own layout reads the input option of the settings file the
// run uses, wherever that file lies.
TEST(TextProblem, AnOwnLayoutPasteFollowsTheSettingsFile) {
  TestContext run;
  TempDir dir;
  std::string rows = "\r\n\r\n" + std::string(kZolmarHeading) + "001\r\n";
  for (int r = 0; r < 9; ++r) rows += "010203040506070809\r\n";
  // With inserted '0's read, each row is nine digits; without, 18 cells.
  WriteText(dir.File("zebconv.ini"), "[ZolmarTextIn]\r\nZero=1\r\n");
  const TextProblem<ZolmarProblem> pasted =
      ReadProblemFromText<ZolmarProblem>(run.context, rows, dir.File("zebconv.ini"));
  ASSERT_TRUE(pasted.problem) << pasted.error;
  EXPECT_EQ(pasted.format, "zeb");
  EXPECT_EQ(std::vector<int>(pasted.problem->cells.begin(), pasted.problem->cells.begin() + 9),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace zeb::test
