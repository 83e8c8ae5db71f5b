/*
 * Takes the choice made in the print dialog down one of two routes, drawn grids or the text
 * layout, picked by the choice's grid flag. Printing hands the settings and collection paths to
 * the print jobs, which go back to the file. Painting for the preview uses a printer it is given:
 * grids are built from the problems the keeper holds, text goes through PrintPages onto a
 * PdfSurface.
 */
#include "viewer/collection_printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>

#include "draw/collection_grids.h"
#include "draw/solutions.h"
#include "printer/grid_print_job.h"
#include "printer/pdf_surface.h"
#include "printer/picture_painter.h"
#include "text_printout/page_output.h"

namespace zeb::viewer {
namespace {

// Returns the pages painted: if a new page is refused at index 2, pages 0 and 1 are done and the
// result is 2.
int PaintGridPages(QPrinter& printer, const CollectionKeeper& keeper, const draw::GridOptions& options) {
  std::vector<GridProblem> problems = keeper.collection().problems();
  // The solver fills in a copy of the problems, so the keeper's own collection stays without the
  // solutions found here.
  if (options.solutions) draw::FindSolutions(problems);
  const draw::GridDocument drawn =
      draw::BuildGridDocument(problems, draw::CollectionName(keeper.path()), options);
  // The page set-up has to stand before the painter begins, since begin opens the first page with
  // it.
  printer.setFullPage(true);
  printer.setPageLayout(GridSheetLayout(drawn.sheet));
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  // The resolution is in dots per inch and the sheets are in millimetres: 600 dpi gives 600 /
  // 25.4, about 23.6 dots per millimetre.
  const double dotsPerMillimetre = printer.resolution() / 25.4;
  for (std::size_t i = 0; i < drawn.sheets.size(); ++i) {
    // The first page is already open after begin, so a new one is asked for only from the second
    // sheet on.
    if (i > 0 && !printer.newPage()) return static_cast<int>(i);
    draw::PaintPicture(painter, drawn.sheets[i], dotsPerMillimetre);
  }
  painter.end();
  return static_cast<int>(drawn.sheets.size());
}

int PaintTextPages(QPrinter& printer, const RunContext& context, const CollectionKeeper& keeper,
                   const PrintDestination& destination) {
  printer.setFullPage(false);
  printer.setPageLayout(DestinationPageLayout(destination));
  PdfSurface surface(printer);
  if (!surface.StartDocument("印刷中")) return 0;
  const PageOutputResult pages =
      PrintPages(context, keeper.format(), surface, keeper.settingsPath(), keeper.path());
  surface.EndDocument();
  // A run that fails counts as 0 pages even if some were already painted.
  return pages.run.ok() ? pages.pages : 0;
}

}  // namespace

PrintJobReport PrintChosen(RunContext& context, QWidget* owner, const CollectionKeeper& keeper,
                           const PrintChoice& choice) {
  if (choice.grid)
    return RunGridPrintJob(context, keeper.format(), keeper.settingsPath(), keeper.path(), choice.options,
                           choice.destination);
  return RunPrintJob(context, owner, keeper.format().kind, keeper.settingsPath(), keeper.path(),
                     choice.destination, Delivery::kOnlyComplete);
}

int PaintChosenPages(QPrinter& printer, const RunContext& context, const CollectionKeeper& keeper,
                     const PrintChoice& choice) {
  return choice.grid ? PaintGridPages(printer, keeper, choice.options)
                     : PaintTextPages(printer, context, keeper, choice.destination);
}

// The callback copies the choice but keeps references to the context and the keeper, so both must
// outlive the dialog. It can run more than once, as the preview asks for its pages again when its
// settings change.
QPrintPreviewDialog* OpenPrintPreview(QWidget* owner, const RunContext& context,
                                      const CollectionKeeper& keeper, const PrintChoice& choice) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  auto* preview = new QPrintPreviewDialog(printer.get(), owner);
  preview->setObjectName(QStringLiteral("printPreview"));
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowTitle(QCoreApplication::translate("PrintChoiceDialog", "印刷プレビュー"));
  // The printer lives as long as the dialog that paints on it.
  QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                   [printer, &context, &keeper, choice](QPrinter* on) { PaintChosenPages(*on, context, keeper, choice); });
  preview->open();
  return preview;
}

}  // namespace zeb::viewer
