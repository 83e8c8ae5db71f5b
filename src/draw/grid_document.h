#pragma once
// The whole printout of the drawn layout: the problem pages, the solution
// pages after them, page numbers at the foot, and for a booklet the pages
// imposed two to a sheet.

#include <string>
#include <vector>

#include "draw/grid_problem.h"
#include "draw/paper.h"
#include "draw/picture.h"

namespace zeb::draw {

struct GridOptions {
  int perPage = 0;  // 0: the default for the problems and the paper
  Paper paper = Paper::kA4;
  bool landscape = false;
  bool solutions = false;
  bool booklet = false;  // A5 pages, two to a side of an A4 sheet
};

struct GridDocument {
  PageSize sheet{};          // the paper of every picture
  int perPage = 0;           // as chosen
  int pages = 0;             // numbered pages, before any imposing
  std::vector<Picture> sheets;  // in printing order; at least one
};

GridDocument BuildGridDocument(const std::vector<GridProblem>& problems,
                               const std::string& collectionName, const GridOptions& options);

}  // namespace zeb::draw
