#pragma once
// The solutions that the solution pages and images show.

#include <vector>

#include "draw/grid_problem.h"

namespace zeb::draw {

// Gives every problem its solution: the stored one when the collection holds
// it whole, else one found for the page (never written back to the file).
// A problem without either keeps an empty solution, and its solution page
// shows what the collection holds.
void FindSolutions(std::vector<GridProblem>& problems);

}  // namespace zeb::draw
