#pragma once
// What the page output will put on the PDF of a print job: the same placement
// run on a recording surface with the metrics of the job's real surface.

#include <string>
#include <vector>

#include "printer/print_destination.h"
#include "print_test_files.h"

namespace zeb::test {

struct PredictedPrint {
  std::vector<DrawnBlock> blocks;
  int pages = 0;
  int lineAdvance = 0;
  int charWidth = 0;
  int marginX = 0;  // the printable area's top left on the page, in device units
  int marginY = 0;
};

PredictedPrint PredictPrint(bool zolmar, const std::string& settingsPath,
                            const std::string& collectionPath,
                            const PrintDestination& destination);

// Checks the PDF at `pdfPath` against the prediction: its page count, and in
// each problem's place its header and the grid lines of `textBlocks` (the text
// output), in slot order.
void ExpectPdfShows(const std::string& pdfPath, const PredictedPrint& predicted,
                    const std::vector<std::vector<std::string>>& textBlocks);

}  // namespace zeb::test
