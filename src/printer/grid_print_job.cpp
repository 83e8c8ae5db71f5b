/*
 * Turns a collection into drawn sheets and paints them one by one on a print document. All sheets
 * are laid out before that document is opened, so a failed read returns without starting a job.
 * FinishPrintJob comes last, once the surface has ended its document; an earlier failure returns
 * the report as filled so far.
 */
#include "printer/grid_print_job.h"

#include <QPageSize>

#include "draw/collection_grids.h"
#include "printer/picture_painter.h"
#include "draw/solutions.h"
#include "printer/print_document.h"

namespace zeb {

QPageLayout GridSheetLayout(draw::PageSize sheet) {
  // QPageSize gets the upright size and the orientation turns it: a sheet 297 wide and 210 high
  // becomes 210 by 297, landscape. A square sheet is portrait.
  const bool wide = sheet.width > sheet.height;
  const QSizeF upright(wide ? sheet.height : sheet.width, wide ? sheet.width : sheet.height);
  return QPageLayout(QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                     wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

PrintJobReport RunGridPrintJob(const RunContext& context, const KindDescription& kind,
                               const std::string& settingsPath,
                               const std::string& collectionPath, const draw::GridOptions& options,
                               const PrintDestination& destination) {
  PrintJobReport report;
  report.destination = destination;
  draw::CollectionGrids read =
      draw::ReadCollectionGrids(context, kind, settingsPath, collectionPath);
  report.pages.run = read.run;
  if (!read.run.ok()) return report;
  if (options.solutions) draw::FindSolutions(read.problems);
  const draw::GridDocument drawn =
      draw::BuildGridDocument(read.problems, draw::CollectionName(collectionPath), options);

  PrintDocument document(context.files, destination);
  if (!StartPrintJob(document, GridSheetLayout(drawn.sheet), report)) return report;
  PdfSurface& surface = document.surface();
  // An inch is 25.4 mm, so a resolution of 254 gives 10 dots per millimetre.
  const double dotsPerMillimetre = surface.resolution() / 25.4;
  for (size_t i = 0; i < drawn.sheets.size(); ++i) {
    // The first sheet uses the page that the started document already has.
    if (i > 0 && !surface.NewPage()) {
      surface.AbortDocument();
      report.pages.end = PageOutputEnd::kPageRefused;
      report.failure = {PrintFailure::Step::kNewPage, destination.name, {}};
      return report;
    }
    draw::PaintPicture(surface.painter(), drawn.sheets[i], dotsPerMillimetre);
  }
  report.pages.pages = static_cast<int>(drawn.sheets.size());
  if (!surface.EndDocument()) {
    report.failure = {PrintFailure::Step::kFinishDocument, destination.name, {}};
    return report;
  }
  FinishPrintJob(document, report);
  return report;
}

}  // namespace zeb
