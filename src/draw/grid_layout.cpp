/*
 * Divides a page into equal places and fits grids into them. The cell size in a place is the
 * common measure: it decides whether a problem is too large for any shared page, which number per
 * page is the default, and how big the grid is finally drawn. PlanPages then walks the problems in
 * order and fills the places, keeping for each problem its index and position but no copy of the
 * grid.
 */
#include "draw/grid_layout.h"

#include <algorithm>

#include "draw/problem_drawing.h"

namespace zeb::draw {
namespace {

constexpr double kColumnGap = 6.0;
constexpr double kRowGap = 4.0;

struct Arrangement {
  int columns;
  int rows;
};

Arrangement ArrangementFor(int perPage, bool wide) {
  // A number that none of the tests below matches stays at one place a page.
  Arrangement upright{1, 1};
  if (perPage == 2) upright = {1, 2};
  if (perPage == 4) upright = {2, 2};
  if (perPage == 6) upright = {2, 3};
  if (perPage == 12) upright = {3, 4};
  // A wide page swaps the two counts: six problems stand in 2 columns and 3 rows upright, in 3
  // columns and 2 rows on a wide page.
  return wide ? Arrangement{upright.rows, upright.columns} : upright;
}

Area ContentArea(PageSize page) {
  return {kMargin, kMargin, page.width - 2 * kMargin, page.height - 2 * kMargin - kFootHeight};
}

PlacedProblem PlaceIn(const Area& place, std::size_t index, const GridProblem& problem) {
  const double cell = CellSizeIn(place, problem);
  // The grid is centred in its place, its header above its left edge.
  const double gridWidth = cell * problem.width;
  // In a place 90 wide, a grid 60 wide starts 15 in, and its header runs from there to the place's
  // right edge, 75 wide.
  const double x = place.x + (place.w - gridWidth) / 2;
  return {index, x, place.y, std::max(gridWidth, place.x + place.w - x), cell};
}

}  // namespace

bool IsPerPageChoice(int perPage) {
  return std::find(std::begin(kPerPageChoices), std::end(kPerPageChoices), perPage) !=
         std::end(kPerPageChoices);
}

std::vector<Area> ProblemPlaces(PageSize page, int perPage) {
  const Area content = ContentArea(page);
  const Arrangement arrangement = ArrangementFor(perPage, page.width > page.height);
  // Gaps lie only between places, so there is one fewer than there are columns. On a page of 210
  // by 297 the content is 186 by 265, and six problems get places (186 - 6) / 2 = 90 wide and (265
  // - 8) / 3, about 85.7, high.
  const double w = (content.w - (arrangement.columns - 1) * kColumnGap) / arrangement.columns;
  const double h = (content.h - (arrangement.rows - 1) * kRowGap) / arrangement.rows;
  std::vector<Area> places;
  for (int row = 0; row < arrangement.rows; ++row)
    for (int column = 0; column < arrangement.columns; ++column)
      places.push_back({content.x + column * (w + kColumnGap), content.y + row * (h + kRowGap), w, h});
  return places;
}

double CellSizeIn(const Area& place, const GridProblem& problem) {
  // Keeps a grid without cells from dividing by zero below.
  if (problem.width <= 0 || problem.height <= 0) return kMaximumCellSize;
  // The tighter direction decides, so that cells stay square and the grid fits both ways.
  const double cell = std::min(place.w / problem.width, (place.h - kHeaderHeight) / problem.height);
  return std::min(cell, kMaximumCellSize);
}

bool TooLargeForAPlace(PageSize page, const GridProblem& problem) {
  return CellSizeIn(ProblemPlaces(page, 1).front(), problem) < GridDescriptionOf(problem).minimumCellSize;
}

int DefaultPerPage(PageSize page, const std::vector<GridProblem>& problems) {
  // Goes from the largest choice down, so the first that suits is the answer; with no problems at
  // all that is 12.
  for (auto choice = std::rbegin(kPerPageChoices); choice != std::rend(kPerPageChoices); ++choice) {
    const Area place = ProblemPlaces(page, *choice).front();
    const bool comfortable = std::all_of(problems.begin(), problems.end(), [&](const GridProblem& p) {
      // Problems that get a page of their own anyway have no say, or a single huge one would force
      // every page down to one problem. At one per page the two tests complement each other, so
      // the loop has returned by then.
      return TooLargeForAPlace(page, p) || CellSizeIn(place, p) >= GridDescriptionOf(p).minimumCellSize;
    });
    if (comfortable) return *choice;
  }
  return 1;
}

std::vector<PlannedPage> PlanPages(PageSize page, int perPage,
                                   const std::vector<GridProblem>& problems) {
  const std::vector<Area> places = ProblemPlaces(page, perPage);
  const Area whole = ProblemPlaces(page, 1).front();
  std::vector<PlannedPage> pages;
  PlannedPage current;
  const auto finishPage = [&] {
    if (!current.empty()) pages.push_back(std::move(current));
    // A moved-from vector has no promised contents, so it is emptied before it is filled again.
    current.clear();
  };
  for (std::size_t i = 0; i < problems.size(); ++i) {
    if (TooLargeForAPlace(page, problems[i]) && perPage > 1) {
      // The page under way is closed first, even when partly filled, to keep the problems in
      // order.
      finishPage();
      pages.push_back({PlaceIn(whole, i, problems[i])});
      continue;
    }
    // The number of problems already on the page is the index of the next free place. It stays in
    // range because a full page is finished at once.
    current.push_back(PlaceIn(places[current.size()], i, problems[i]));
    if (current.size() == places.size()) finishPage();
  }
  finishPage();
  return pages;
}

}  // namespace zeb::draw
