#pragma once
// A page surface that the writers draw lines on and the page output places
// problems on. Device units, origin at the top left of the printable area, y
// growing downwards.

#include <string>
#include <string_view>

namespace zeb {

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;
  // Distance from one text line to the next (font height plus external leading).
  virtual int LineAdvance() const = 0;
  // Average width of a half-width character; a double-byte one is twice as wide.
  virtual int AverageCharWidth() const = 0;
  // The printable area of a page.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // Draws a run of Shift-JIS bytes with its top left corner at (x, y).
  virtual void DrawText(int x, int y, std::string_view sjis) = 0;
  // Sets the text to about `factor` times its first size (1 gives that size
  // back); LineAdvance and AverageCharWidth follow. false, and nothing changed,
  // when the surface cannot scale its text.
  virtual bool ScaleText(double factor) { return factor == 1.0; }

  // The document: StartDocument before the first page, NewPage between pages,
  // then EndDocument or AbortDocument. false when the device refuses.
  virtual bool StartDocument(const std::string& name) = 0;
  virtual bool NewPage() = 0;
  virtual bool EndDocument() = 0;
  virtual void AbortDocument() = 0;
};

}  // namespace zeb
