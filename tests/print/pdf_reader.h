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

// Text lines as compared with the printed ones: UTF-8, the ideographic space
// and runs of blanks as one space, no blanks at the ends, no empty lines. Blank
// cells are not glyphs, so only their presence survives in a PDF's text.
std::vector<std::string> ComparableLines(const std::string& utf8);
std::vector<std::string> ComparableLines(const std::vector<std::string>& sjisLines);

}  // namespace zeb::test
