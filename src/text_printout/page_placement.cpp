#include "text_printout/page_placement.h"

namespace zeb {

Placement PagePlacement::BreakPage() {
  x_ = y_ = rowHeight_ = 0;
  pageTaken_ = false;
  return {true, 0, 0};
}

bool PagePlacement::FitsOnAPage(const ProblemBlock& block, int pageWidth, int pageHeight) const {
  return block.width <= pageWidth && block.gridHeight + lineHeight_ <= pageHeight;
}

Placement PagePlacement::PlaceOnOwnPage() {
  const Placement at = PageEmpty() && !pageTaken_ ? Placement{false, 0, 0} : BreakPage();
  pageTaken_ = true;
  return at;
}

Placement PagePlacement::Place(const ProblemBlock& block, int pageWidth, int pageHeight) {
  if (pageTaken_) return BreakPage();
  const int printedHeight = block.gridHeight + lineHeight_;
  if (pageWidth - x_ >= block.width) {
    if (pageHeight - y_ >= printedHeight || PageEmpty()) return {false, x_, y_};
    return BreakPage();
  }
  if (PageEmpty()) return {false, 0, 0};
  // A new row starts one line below the height reserved for this one.
  y_ = y_ + rowHeight_ + lineHeight_;
  x_ = 0;
  rowHeight_ = 0;
  if (pageHeight - y_ >= printedHeight) return {false, 0, y_};
  return BreakPage();
}

void PagePlacement::Advance(const ProblemBlock& block) {
  x_ += block.width + 2 * charWidth_;
  // A row grows by a whole printed height whenever a later problem's grid is
  // taller than what the row holds so far: the reserved height is a sum, not a
  // maximum, so that rows of mixed heights never overlap the row below.
  if (rowHeight_ < block.gridHeight) rowHeight_ += block.gridHeight + lineHeight_;
}

}  // namespace zeb
