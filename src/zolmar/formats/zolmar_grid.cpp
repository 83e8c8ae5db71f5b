/*
 * Converts between the characters of a text grid and the cell values of a problem, for the formats
 * to share. Reading goes from characters to digits, then to a problem, into which a solution may
 * be merged; writing takes the givens and the solution out again as separate texts.
 */
#include "zolmar/formats/zolmar_grid.h"

#include <algorithm>

namespace zeb {

int ZolmarCellOf(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  switch (c) {
    case '.':
    case '0':
    case '-':
    case '*':
    case '_':
    // Case counts: "x" is a blank, but "X" falls through to -1.
    case 'x':
      return 0;
    default:
      return -1;
  }
}

ZolmarProblem ZolmarProblemOf(const ZolmarDigits& givens) {
  ZolmarProblem problem;
  problem.status = ZOL_STATUS_FROM_TEXT;
  problem.cells = givens;
  return problem;
}

bool AddZolmarSolution(ZolmarProblem& problem, const ZolmarDigits& solution) {
  // All cells are checked before the first is written, so a refused solution leaves the problem as
  // it was.
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t given = problem.cells[i];
    if (solution[i] < 1 || solution[i] > 9) return false;
    if (given >= 1 && given <= 9 && given != solution[i]) return false;
  }
  for (int i = 0; i < kZolmarCells; ++i)
    if (problem.cells[i] == 0) problem.cells[i] = static_cast<std::uint8_t>(10 + solution[i]);
  return true;
}

std::string ZolmarGivens(const ZolmarProblem& problem, char blank) {
  std::string text(kZolmarCells, blank);
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t v = problem.cells[i];
    // Stored solution digits, 11 to 19, fail this test and so show as blanks.
    if (v >= 1 && v <= 9) text[i] = static_cast<char>('0' + v);
  }
  return text;
}

std::string ZolmarSolution(const ZolmarProblem& problem) {
  std::string text(kZolmarCells, '0');
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t v = problem.cells[i];
    if (v >= 1 && v <= 9) {
      text[i] = static_cast<char>('0' + v);
    } else if (v >= 11 && v <= 19) {
      text[i] = static_cast<char>('0' + v - 10);
    } else {
      // One unsolved cell empties the whole result, so callers can test for a solution with
      // empty().
      return "";
    }
  }
  return text;
}

bool ParseZolmarCells(std::string_view text, ZolmarDigits& digits) {
  if (text.size() != kZolmarCells) return false;
  for (int i = 0; i < kZolmarCells; ++i) {
    const int v = ZolmarCellOf(text[i]);
    // On failure the cells before the bad character have already been overwritten in `digits`.
    if (v < 0) return false;
    digits[i] = static_cast<std::uint8_t>(v);
  }
  return true;
}

}  // namespace zeb
