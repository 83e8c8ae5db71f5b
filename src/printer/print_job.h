#pragma once
// The print job behind the main window's print button: one document "印刷中" on
// the system's default print destination, with the modeless "印 刷" dialog whose
// "中止(&C)" button cancels it. The main window is disabled while it runs.

#include <functional>
#include <optional>
#include <string>

#include "collection/puzzle_kind.h"
#include "text_printout/page_output.h"
#include "printer/print_destination.h"
#include "printer/print_document.h"
#include "settings/run_context.h"

class QWidget;

namespace zeb {

// What became of one job, for the print command, the window and tests.
struct PrintJobReport {
  PrintDestination destination;  // where the job went
  bool started = false;    // the document was started (else nothing was painted)
  PageOutputResult pages;  // what the page output did
  bool cancelled = false;  // the user cancelled: nothing was delivered
  bool delivered = false;  // the document reached its destination
  PrintFailure failure;    // why it was not started, not finished or not delivered

  bool failed() const { return failure.failed(); }
};

class PrintDocument;

// The steps that every print job begins and ends with, so that each fills its
// report alike. StartPrintJob opens `document` (on `page`, or the
// destination's page) and starts it: false, with report.failure, when either
// fails; true with report.started. FinishPrintJob hands the ended document to
// its destination: report.delivered, or report.failure.
bool StartPrintJob(PrintDocument& document, const std::optional<QPageLayout>& page,
                   PrintJobReport& report);
void FinishPrintJob(PrintDocument& document, PrintJobReport& report);

// Where a job goes when the system has no default destination: the user's
// choice, or nullopt for none.
using DestinationChooser = std::function<std::optional<PrintDestination>()>;

// Prints every problem of the collection at `collectionPath` (of the kind that
// DescriptionOf(kind) describes) with the output options of the settings file,
// on the default destination, else on the one `choose` gives. Without either,
// nothing happens (nullopt). Shows nothing when the job ends.
std::optional<PrintJobReport> PrintCollection(RunContext& context, QWidget* mainWindow,
                                              PuzzleKind kind, std::string settingsPath,
                                              std::string collectionPath,
                                              const DestinationChooser& choose = {});

enum class Delivery {
  kAsPrinted,     // whatever the page output drew, as a printer would have it
  kOnlyComplete,  // nothing unless the collection was read and every page taken
};

// The job of PrintCollection on a given destination. With a main window, the
// printing dialog is shown and the main window disabled while the pages are
// output; without one (the print command), neither. The dialog cancels the
// job through the context's printAbortFlag, which the job clears when its
// document has started. A cancelled job delivers nothing.
PrintJobReport RunPrintJob(RunContext& context, QWidget* mainWindow, PuzzleKind kind,
                           const std::string& settingsPath, const std::string& collectionPath,
                           const PrintDestination& destination,
                           Delivery delivery = Delivery::kAsPrinted);

}  // namespace zeb
