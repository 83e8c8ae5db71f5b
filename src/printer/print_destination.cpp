/*
 * Finds out through Qt where a job can go and which page it gets there. The default printer and
 * the user's choice both become a PrintDestination, from which DestinationPageLayout later derives
 * the page. The QPrinter objects here only carry settings; nothing is painted on them.
 */
#include "printer/print_destination.h"

#include <QLocale>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zeb {

std::optional<PrintDestination> DefaultPrintDestination() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull() || info.printerName().isEmpty()) return std::nullopt;
  return PrintDestination::Printer(info.printerName().toStdString());
}

std::optional<PrintDestination> ChoosePrintDestination(QWidget* parent,
                                                       const std::string& suggestedPdf) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(suggestedPdf));
  QPrintDialog dialog(&printer, parent);
  // The job prints the whole collection once, on the paper of its destination.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog writes the choice back into `printer`: its output format, preset to PDF, now tells
  // a file from a printer.
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    if (printer.outputFileName().isEmpty()) return std::nullopt;
    return PrintDestination::PdfFile(printer.outputFileName().toStdString());
  }
  return PrintDestination::Printer(printer.printerName().toStdString());
}

bool PrinterExists(const std::string& name) {
  // Qt answers an unknown name with a null info object.
  return !QPrinterInfo::printerInfo(QString::fromStdString(name)).isNull();
}

QPageLayout DestinationPageLayout(const PrintDestination& destination) {
  if (destination.kind == PrintDestination::Kind::kPrinter) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromStdString(destination.name));
    // Read only after the name is set, since that selects whose defaults apply.
    return printer.pageLayout();
  }
  const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  // On A4, 210 x 297 mm, the margins leave 190 x 277 mm to paint on.
  return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

}  // namespace zeb
