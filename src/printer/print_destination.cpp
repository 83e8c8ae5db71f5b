#include "printer/print_destination.h"

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace zeb {

std::optional<PrintDestination> DefaultPrintDestination() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull() || info.printerName().isEmpty()) return std::nullopt;
  return PrintDestination::Printer(info.printerName().toStdString());
}

bool PrinterExists(const std::string& name) {
  return !QPrinterInfo::printerInfo(QString::fromStdString(name)).isNull();
}

QPageLayout DestinationPageLayout(const PrintDestination& destination) {
  if (destination.kind == PrintDestination::Kind::kPrinter) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromStdString(destination.name));
    return printer.pageLayout();
  }
  const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

}  // namespace zeb
