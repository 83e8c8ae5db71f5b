#pragma once
// Printing from the collection window: the pages of the choice made in the
// print dialog, printed by the same jobs as the print command, and painted for
// Qt's print preview as those jobs paint them.

#include <QPrinter>

#include "printer/print_job.h"
#include "settings/run_context.h"
#include "viewer/collection_keeper.h"
#include "viewer/print_choice_dialog.h"

class QPrintPreviewDialog;

namespace zeb::viewer {

// Prints the collection as `choice` says. With `owner`, the text layout's
// printing dialog lets the user cancel.
PrintJobReport PrintChosen(RunContext& context, QWidget* owner, const CollectionKeeper& keeper,
                           const PrintChoice& choice);

// Sets up `printer` for the pages of `choice` and paints them on it; the
// number of pages painted (0 when the collection could not be read).
int PaintChosenPages(QPrinter& printer, const RunContext& context, const CollectionKeeper& keeper,
                     const PrintChoice& choice);

// Qt's print preview of the pages, opened (not run) over `owner`; it takes
// itself away when closed.
QPrintPreviewDialog* OpenPrintPreview(QWidget* owner, const RunContext& context,
                                      const CollectionKeeper& keeper, const PrintChoice& choice);

}  // namespace zeb::viewer
