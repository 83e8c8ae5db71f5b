#pragma once
// How the ZOLMAR formats map a text grid onto the collection's cells: a given
// digit 1-9 is that value, a blank is 0, and a solution's digit for a blank
// cell is stored as a non-given digit of the first kind (10 + digit).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "zolmar/zolmar_problem.h"

namespace zeb {

using ZolmarDigits = std::array<std::uint8_t, kZolmarCells>;  // 0 blank, 1-9

// The value of a cell character: 1-9 for a digit, 0 for a blank ("." "0" "-"
// "*" "_" "x"), -1 for anything else.
int ZolmarCellOf(char c);

// A problem as the text reader stores it, with `givens` as its cells.
ZolmarProblem ZolmarProblemOf(const ZolmarDigits& givens);

// Stores `solution` (81 digits 1-9) in the blank cells of `problem`. false,
// with `problem` unchanged, when it is no complete grid or does not agree
// with the givens.
bool AddZolmarSolution(ZolmarProblem& problem, const ZolmarDigits& solution);


// The 81 cells as characters: the given digits, `blank` elsewhere.
std::string ZolmarGivens(const ZolmarProblem& problem, char blank);

// The solution the problem carries, as 81 digits, when every cell is a given
// digit or a stored solution digit; empty otherwise.
std::string ZolmarSolution(const ZolmarProblem& problem);

// Reads 81 cell characters; false when `text` is not exactly that.
bool ParseZolmarCells(std::string_view text, ZolmarDigits& digits);

}  // namespace zeb
