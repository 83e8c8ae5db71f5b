#pragma once
// Reads a PDF back as text with poppler's pdftotext, as a user would check it.

#include <string>
#include <vector>

namespace zeb::test {

// The pages of the PDF at `path` (pdfinfo); -1 when it cannot be read.
int PdfPageCount(const std::string& path);

// The text of page `page` (from 1) in its layout, or of the region given in
// device units of `dpi` dots per inch when `width` is not 0.
std::string PdfText(const std::string& path, int page, int dpi = 72, int x = 0, int y = 0,
                    int width = 0, int height = 0);

// The size of the PDF's first page as pdfinfo gives it, "595 x 842" (points).
std::string PdfPageSize(const std::string& path);

// One word of a page and its box, in points from the page's top left.
struct PdfWord {
  double xMin, yMin, xMax, yMax;
  std::string text;  // UTF-8
  double x() const { return (xMin + xMax) / 2; }
  double y() const { return (yMin + yMax) / 2; }
};
// The words of page `page` (from 1), in the order pdftotext reads them.
std::vector<PdfWord> PdfWords(const std::string& path, int page);

// Text lines as compared with the printed ones: UTF-8, the ideographic space
// and runs of blanks as one space, no blanks at the ends, no empty lines. Blank
// cells are not glyphs, so only their presence survives in a PDF's text.
std::vector<std::string> ComparableLines(const std::string& utf8);
std::vector<std::string> ComparableLines(const std::vector<std::string>& sjisLines);

}  // namespace zeb::test
