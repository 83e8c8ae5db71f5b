/*
 * Reads wall puzzles and their solutions from a text file, one per line, and keeps them in file
 * order. The quoted parts give name, numbers and solution. Width and height are read after the
 * first and second commas, so a name must hold no comma. Lines with fewer than three quoted parts
 * are skipped.
 */
#pragma once
// The nine published wall puzzles of tests/data/real with their solutions,
// for the solver's and the deductions' tests.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "nukanuka/nukanuka_problem.h"
#include "test_files.h"

namespace zeb::test {

struct PublishedWallPuzzle {
  std::string name;
  NukaNukaProblem problem;
  std::string solution;  // '#' wall, else island
};

// The janko problems: "name",WIDTH,HEIGHT,"clues","solution" per line.
inline std::vector<PublishedWallPuzzle> JankoProblems() {
  std::istringstream text(ReadText(RealDataDir() + "/nurikabe-janko-9-one-line-with-solutions.txt"));
  std::vector<PublishedWallPuzzle> problems;
  for (std::string line; std::getline(text, line);) {
    std::vector<std::string> quoted;
    for (std::size_t at = line.find('"'); at != std::string::npos && quoted.size() < 3;) {
      const std::size_t end = line.find('"', at + 1);
      quoted.push_back(line.substr(at + 1, end - at - 1));
      at = line.find('"', end + 1);
    }
    if (quoted.size() < 3) continue;
    const std::size_t comma = line.find(',');
    // stoi stops at the next comma, so the rest of the line can stay in the string.
    const int width = std::stoi(line.substr(comma + 1));
    const int height = std::stoi(line.substr(line.find(',', comma + 1) + 1));
    PublishedWallPuzzle p{quoted[0], {}, quoted[2]};
    p.problem.presence = 1;
    p.problem.width = static_cast<std::uint8_t>(width);
    p.problem.height = static_cast<std::uint8_t>(height);
    // A number is a single character: '7' becomes 7.
    for (char c : quoted[1]) p.problem.cells.push_back(c == '-' ? 0 : static_cast<std::uint8_t>(c - '0'));
    problems.push_back(p);
  }
  return problems;
}

}  // namespace zeb::test
