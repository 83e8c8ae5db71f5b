#pragma once
// The solutions that the solution pages and images show.

#include <vector>

#include "draw/grid_problem.h"
#include "solve/solve_check.h"

namespace zeb::draw {

// Gives every problem its solution: the stored one when the collection holds
// it whole, else one found for the page (never written back to the file).
// A problem without either keeps an empty solution, and its solution page
// shows what the collection holds.
void FindSolutions(std::vector<GridProblem>& problems);

// The verdict on one problem, through the same checker as the check of a
// collection file. When it is unique, `solved` holds the solved cells (the
// problem's marks kept); otherwise it is left empty.
CheckResult CheckProblem(const GridProblem& problem, std::vector<std::uint8_t>& solved);

}  // namespace zeb::draw
