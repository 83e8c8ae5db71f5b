#pragma once
// Where the next problem goes on the page: problems side by side in rows, rows
// from top to bottom, a new page when the next one does not fit. Device units,
// origin at the top left of the printable area. The arithmetic is 32-bit: at
// printer resolutions a tall problem exceeds 16 bits and would "fit" anywhere.

namespace zeb {

// The size of one problem on paper.
struct ProblemBlock {
  int width = 0;       // the advance to the next problem's left edge, less the gap
  int gridHeight = 0;  // the grid lines, without the header line above them
};

struct Placement {
  bool breakPage = false;  // start a new page first (the state is already reset)
  int x = 0;
  int y = 0;
};

class PagePlacement {
 public:
  PagePlacement(int lineHeight, int charWidth) : lineHeight_(lineHeight), charWidth_(charWidth) {}

  // Where `block` goes on a page of the given printable size. A block that fits
  // nowhere (wider or higher than a page) goes to the top left of a page, and
  // runs off its edge, unless the caller gives it a page of its own.
  Placement Place(const ProblemBlock& block, int pageWidth, int pageHeight);

  // Moves past a block drawn where Place put it.
  void Advance(const ProblemBlock& block);

  // Whether `block` fits on an empty page of the given printable size.
  bool FitsOnAPage(const ProblemBlock& block, int pageWidth, int pageHeight) const;

  // A page of its own for a block that fits on none, to be drawn scaled down:
  // this page if it is still empty, else the next. The block after it begins a
  // new page again.
  Placement PlaceOnOwnPage();

  int rowHeight() const { return rowHeight_; }

 private:
  bool PageEmpty() const { return x_ == 0 && y_ == 0; }
  Placement BreakPage();

  int lineHeight_;
  int charWidth_;
  int x_ = 0;
  int y_ = 0;
  int rowHeight_ = 0;
  bool pageTaken_ = false;  // the page holds a block of its own
};

}  // namespace zeb
