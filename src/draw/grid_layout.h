#pragma once
// Where the problems go on the pages of the drawn layout: a fixed number of
// equal places per page, each holding a header and a grid scaled to the place.
// Millimetres throughout.

#include <cstddef>
#include <vector>

#include "draw/grid_problem.h"
#include "draw/paper.h"

namespace zeb::draw {

// The numbers of problems a page may hold.
inline constexpr int kPerPageChoices[] = {1, 2, 4, 6, 12};
bool IsPerPageChoice(int perPage);

// The largest cell drawn, so that a small grid alone on a page stays modest.
inline constexpr double kMaximumCellSize = 15.0;

struct Area {
  double x, y, w, h;
};

// The places of a page holding `perPage` problems, row by row: columns by
// rows 1×1, 1×2, 2×2, 2×3, 3×4 on an upright page, turned on a wide one.
std::vector<Area> ProblemPlaces(PageSize page, int perPage);

// The cell size at which `problem` fills `place` under its header.
double CellSizeIn(const Area& place, const GridProblem& problem);

// Too large to keep the kind's minimum cell size even on a page of its own.
bool TooLargeForAPlace(PageSize page, const GridProblem& problem);

// The most problems per page at which every problem that is not too large
// keeps at least the minimum cell size.
int DefaultPerPage(PageSize page, const std::vector<GridProblem>& problems);

struct PlacedProblem {
  std::size_t problem;  // index into the problems
  double x, y;          // the header's top left corner
  double width;         // of the header
  double cell;
};

using PlannedPage = std::vector<PlacedProblem>;

// The problems in order, `perPage` to a page; one too large for a place gets
// a page of its own, the whole page given to it.
std::vector<PlannedPage> PlanPages(PageSize page, int perPage,
                                   const std::vector<GridProblem>& problems);

}  // namespace zeb::draw
