/*
 * Replays the page output on a recording surface and compares a finished PDF with the result,
 * block by block. PredictPrint returns the drawn blocks with the metrics and margins that turn
 * them into places on the page. ExpectPdfShows cuts those places out of the PDF and compares their
 * text with the text output.
 */
#include "nukanuka/nukanuka_description.h"
#include "zolmar/zolmar_description.h"
#include "print_prediction.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>

#include "pdf_reader.h"
#include "test_context.h"
#include "text_printout/page_output.h"
#include "printer/pdf_surface.h"
#include "printer/print_document.h"

namespace zeb::test {

PredictedPrint PredictPrint(bool zolmar, const std::string& settingsPath,
                            const std::string& collectionPath,
                            const PrintDestination& destination) {
  // The writer fills a memory buffer and is there just to be measured. Resolution and page layout
  // are set before the metrics are read, since these depend on them.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kPrintResolution);
  const QPageLayout layout = DestinationPageLayout(destination);
  writer.setPageLayout(layout);
  const PdfSurface real(writer);

  PageRecordingSurface surface;
  surface.lineAdvance = real.LineAdvance();
  surface.charWidth = real.AverageCharWidth();
  surface.pageWidth = real.PageWidth();
  surface.pageHeight = real.PageHeight();
  TestContext context;
  const PageOutputResult result =
      PrintPages(context, zolmar ? ZolmarDescription() : NukaNukaDescription(), surface, settingsPath,
                 collectionPath);
  const QRect paintRect = layout.paintRectPixels(kPrintResolution);
  return {DrawnBlocks(surface), result.pages, surface.lineAdvance, surface.charWidth,
          paintRect.x(), paintRect.y()};
}

void ExpectPdfShows(const std::string& pdfPath, const PredictedPrint& predicted,
                    const std::vector<std::vector<std::string>>& textBlocks) {
  // These two stop the function on a mismatch, because the loop indexes both lists with the same
  // i.
  ASSERT_EQ(PdfPageCount(pdfPath), predicted.pages);
  ASSERT_EQ(predicted.blocks.size(), textBlocks.size());
  for (size_t i = 0; i < predicted.blocks.size(); ++i) {
    SCOPED_TRACE("problem " + std::to_string(i + 1));
    const DrawnBlock& block = predicted.blocks[i];
    EXPECT_EQ(block.lines, textBlocks[i]);
    size_t widest = 0;
    for (const std::string& line : block.lines) widest = std::max(widest, line.size());
    // Recorded pages count from 0 and PDF pages from 1. Block positions start at the printable
    // area, so the margin is added: margin 100 and x 50 read from 150. The width is the longest
    // line in bytes times the character width.
    const std::string text =
        PdfText(pdfPath, block.page + 1, kPrintResolution, predicted.marginX + block.x,
                predicted.marginY + block.y, static_cast<int>(widest) * predicted.charWidth,
                static_cast<int>(block.lines.size()) * predicted.lineAdvance);
    EXPECT_EQ(ComparableLines(text), ComparableLines(textBlocks[i]));
  }
}

}  // namespace zeb::test
