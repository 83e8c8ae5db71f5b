#include "printer/print_job.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <cstdio>

#include "kinds/kinds.h"
#include "platform/command_streams.h"
#include "printer/print_dialog.h"
#include "printer/print_document.h"

namespace zeb {
namespace {

// Lets the dialog's button be clicked between problems; once the job is
// cancelled nothing more is taken from the queue.
void PumpPrintEvents(const CancelFlag& printAbortFlag) {
  if (!printAbortFlag.raised()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Shows the printing dialog and disables the main window for its lifetime, and
// undoes both on every path.
class PrintingDialogScope {
 public:
  PrintingDialogScope(QWidget* mainWindow, CancelFlag& printAbortFlag) : mainWindow_(mainWindow) {
    if (!mainWindow_) return;
    dialog_ = new PrintDialog(mainWindow_, printAbortFlag);
    dialog_->ShowCentred();
    mainWindow_->setEnabled(false);
    // Disabling a window disables the windows it owns too; the dialog alone
    // must keep taking input.
    dialog_->setEnabled(true);
  }
  ~PrintingDialogScope() {
    if (!mainWindow_) return;
    mainWindow_->setEnabled(true);
    // A cancel has hidden it already and left its deletion pending.
    delete dialog_.data();
  }
  PrintingDialogScope(const PrintingDialogScope&) = delete;
  PrintingDialogScope& operator=(const PrintingDialogScope&) = delete;

 private:
  QPointer<QWidget> mainWindow_;
  QPointer<PrintDialog> dialog_;
};

}  // namespace

PrintJobReport RunPrintJob(RunContext& context, QWidget* mainWindow, PuzzleKind kind,
                           const std::string& settingsPath, const std::string& collectionPath,
                           const PrintDestination& destination, Delivery delivery) {
  PrintJobReport report;
  report.destination = destination;
  PrintDocument document(context.files, destination);
  if (!StartPrintJob(document, std::nullopt, report)) return report;
  DrawingSurface& surface = document.surface();
  CancelFlag& printAbortFlag = context.printAbortFlag;
  printAbortFlag.Clear();
  {
    PrintingDialogScope dialog(mainWindow, printAbortFlag);
    const PumpEvents pump = mainWindow ? PumpEvents([&printAbortFlag] {
      PumpPrintEvents(printAbortFlag);
    })
                                       : PumpEvents();
    report.pages = PrintPages(context, DescriptionOf(kind), surface, settingsPath, collectionPath, pump);
  }
  // The last page ends with the document.
  report.cancelled = printAbortFlag.raised();
  if (report.cancelled) {
    surface.AbortDocument();
    return report;
  }
  if (!surface.EndDocument()) {
    report.failure = {PrintFailure::Step::kFinishDocument, destination.name, {}};
    return report;
  }
  if (delivery == Delivery::kOnlyComplete) {
    if (!report.pages.run.ok()) return report;
    if (report.pages.end == PageOutputEnd::kPageRefused) {
      report.failure = {PrintFailure::Step::kNewPage, destination.name, {}};
      return report;
    }
  }
  FinishPrintJob(document, report);
  return report;
}

bool StartPrintJob(PrintDocument& document, const std::optional<QPageLayout>& page,
                   PrintJobReport& report) {
  if (!document.Open(page)) {
    report.failure = document.failure();
    return false;
  }
  if (!document.surface().StartDocument(kPrintDocumentName)) {
    report.failure = {PrintFailure::Step::kStartDocument, document.destination().name, {}};
    return false;
  }
  report.started = true;
  return true;
}

void FinishPrintJob(PrintDocument& document, PrintJobReport& report) {
  report.delivered = document.Deliver();
  if (!report.delivered) {
    report.failure = document.failure();
  }
}

std::optional<PrintJobReport> PrintCollection(RunContext& context, QWidget* mainWindow,
                                              PuzzleKind kind, std::string settingsPath,
                                              std::string collectionPath,
                                              const DestinationChooser& choose) {
  std::optional<PrintDestination> destination = DefaultPrintDestination();
  if (!destination && choose) destination = choose();
  if (!destination) return std::nullopt;
  PrintJobReport report =
      RunPrintJob(context, mainWindow, kind, settingsPath, collectionPath, *destination);
  // A job that did not reach the printer leaves a trace for whoever started
  // the program too.
  if (report.failed()) {
    CommandStreams streams(context.files.StandardOutput(), context.files.StandardError());
    streams.Err() << "zebconv: " << DescribePrintFailure(report.failure);
  }
  return report;
}

}  // namespace zeb
