// Public wall-puzzle texts (tests/data/real, see PROVENANCE.md there) read
// into the grids they hold.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "nukanuka/nukanuka_runs.h"
#include "nukanuka_test_files.h"
#include "test_context.h"

namespace zeb {
namespace {

using test::Bytes;

// The solutions of the one-line file: "name",COLUMNS,ROWS,"clues","solution" ; comment
std::vector<NukaNukaProblem> OneLineSolutions(const std::string& path) {
  std::vector<NukaNukaProblem> problems;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::stringstream fields(line);
    std::string name, columns, rows, clues, solution;
    std::getline(fields, name, ',');
    std::getline(fields, columns, ',');
    std::getline(fields, rows, ',');
    std::getline(fields, clues, ',');
    std::getline(fields, solution, ',');
    solution = solution.substr(1, solution.find('"', 1) - 1);
    Bytes cells;
    for (char c : solution) {
      cells.push_back(c == '#'   ? NUK_CELL_WALL
                      : c == '.' ? NUK_CELL_DOT
                                 : static_cast<std::uint8_t>(c - '0'));
    }
    problems.push_back(test::Problem(std::stoi(columns), std::stoi(rows), cells));
  }
  return problems;
}

TEST(NukaNukaRealText, TheJankoSolutionGridsReadIntoTheirCells) {
  // The clue grids mark empty cells with "-", which is no grid character, so
  // only the nine solution grids (walls "#", dots ".", the clue digits) count.
  test::TestContext user;
  test::TempDir dir;
  const std::string collection = dir.File("janko.nuk");
  const RunResult result =
      TextToNukaNuka(user, dir.File("zebconv.ini"), collection,
                     test::RealDataDir() + "/nurikabe-janko-9-grids-with-solutions-crlf.txt");
  ASSERT_TRUE(result.ok()) << DescribeRunResult(result);
  EXPECT_EQ(result.problems, 9);
  const std::vector<NukaNukaProblem> expected =
      OneLineSolutions(test::RealDataDir() + "/nurikabe-janko-9-one-line-with-solutions.txt");
  ASSERT_EQ(expected.size(), 9u);
  EXPECT_EQ(expected[7].width, 14);  // Janko 181: 14 columns, 12 rows
  EXPECT_EQ(test::PresentRecords(test::ParseVersion2(test::ReadBytes(collection))), expected);
}

TEST(NukaNukaRealText, AnLfOnlyTextHoldsNoGridLine) {
  // Without CR LF the text comes in 512-byte pieces, and LF is no grid character.
  test::TestContext user;
  test::TempDir dir;
  const RunResult result =
      TextToNukaNuka(user, dir.File("zebconv.ini"), dir.File("seven.nuk"),
                     test::RealDataDir() + "/nurikabe-7x7-space-separated.txt");
  EXPECT_EQ(result.outcome, RunOutcome::kNoProblemFound);
  EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
}  // namespace zeb
