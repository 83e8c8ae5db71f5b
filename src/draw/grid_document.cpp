/*
 * Plans the problems onto pages, draws each page as a Picture with its number, and for a booklet
 * sets the finished pages side by side on sheets. The plan is made once and walked twice, first
 * for the problems and then for the solutions, so both parts share one arrangement. Imposing comes
 * last because the order of a booklet's sides depends on the final number of pages.
 */
#include "draw/grid_document.h"

#include "draw/booklet.h"
#include "draw/grid_layout.h"
#include "draw/problem_drawing.h"

namespace zeb::draw {
namespace {

constexpr double kPageNumberTypeSize = 3.5;

void DrawPageNumber(Picture& picture, int number) {
  // The box lies in the foot, 2 mm below the area of the problems: on upright A4 it runs from 297
  // - 12 - 8 + 2 = 279 to 285, where the bottom margin begins.
  picture.labels.push_back({kMargin, picture.height - kMargin - kFootHeight + 2.0,
                            picture.width - 2 * kMargin, kFootHeight - 2.0, kPageNumberTypeSize,
                            std::to_string(number), TextAlign::kCentre, false});
}

void Append(Picture& into, const Picture& from, double dx) {
  for (FilledBox box : from.boxes) {
    box.x += dx;
    into.boxes.push_back(box);
  }
  for (Line line : from.lines) {
    line.x1 += dx;
    line.x2 += dx;
    into.lines.push_back(line);
  }
  for (Dot dot : from.dots) {
    dot.cx += dx;
    into.dots.push_back(dot);
  }
  for (Label label : from.labels) {
    label.x += dx;
    into.labels.push_back(label);
  }
}

// Five pages are padded to eight and give four sides; the first is {0, 1}, so its left half stays
// empty and page 1 goes to the right half, 148.5 mm across on wide A4.
std::vector<Picture> Impose(const std::vector<Picture>& pages, PageSize sheet) {
  std::vector<Picture> sheets;
  for (const SheetSide& side : BookletSides(static_cast<int>(pages.size()))) {
    Picture picture;
    picture.width = sheet.width;
    picture.height = sheet.height;
    if (side.left) Append(picture, pages[side.left - 1], 0);
    if (side.right) Append(picture, pages[side.right - 1], sheet.width / 2);
    sheets.push_back(std::move(picture));
  }
  return sheets;
}

}  // namespace

GridDocument BuildGridDocument(const std::vector<GridProblem>& problems,
                               const std::string& collectionName, const GridOptions& options) {
  // A booklet overrides both the paper and the orientation of the options.
  const PageSize page = options.booklet ? PaperSize(Paper::kA5, false)
                                        : PaperSize(options.paper, options.landscape);
  GridDocument document;
  document.perPage = options.perPage ? options.perPage : DefaultPerPage(page, problems);
  const std::vector<PlannedPage> plan = PlanPages(page, document.perPage, problems);

  std::vector<Picture> pages;
  for (bool solution : {false, true}) {
    if (solution && !options.solutions) break;
    for (const PlannedPage& planned : plan) {
      Picture picture;
      picture.width = page.width;
      picture.height = page.height;
      for (const PlacedProblem& placed : planned)
        DrawProblem(picture, problems[placed.problem], collectionName, placed.x, placed.y,
                    placed.width, placed.cell, solution);
      // Numbered before it is added, hence the + 1; the solution pages carry on the count of the
      // problem pages.
      DrawPageNumber(picture, static_cast<int>(pages.size()) + 1);
      pages.push_back(std::move(picture));
    }
  }
  if (pages.empty()) {
    // Nothing to print is still a document: one empty page, as the text
    // layout gives.
    Picture blank;
    blank.width = page.width;
    blank.height = page.height;
    pages.push_back(blank);
    // The blank page has no number and does not count, though `sheets` is not empty; as a booklet
    // it still becomes two empty sides.
    document.pages = 0;
  } else {
    document.pages = static_cast<int>(pages.size());
  }
  if (options.booklet) {
    document.sheet = PaperSize(Paper::kA4, true);
    document.sheets = Impose(pages, document.sheet);
  } else {
    document.sheet = page;
    document.sheets = std::move(pages);
  }
  return document;
}

}  // namespace zeb::draw
