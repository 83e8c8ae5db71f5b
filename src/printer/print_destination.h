#pragma once
// Where a finished print job goes: a PDF file, or a print destination of the
// system (a CUPS queue).

#include <optional>
#include <string>

#include <QPageLayout>

class QWidget;

namespace zeb {

struct PrintDestination {
  enum class Kind { kPdfFile, kPrinter };
  Kind kind = Kind::kPdfFile;
  std::string name;  // the file's path, or the destination's name

  static PrintDestination PdfFile(std::string path) { return {Kind::kPdfFile, std::move(path)}; }
  static PrintDestination Printer(std::string name) { return {Kind::kPrinter, std::move(name)}; }
};

// The system's default print destination; nullopt when it has none.
std::optional<PrintDestination> DefaultPrintDestination();

// Lets the user choose a printer or a PDF file (proposed: `suggestedPdf`) in
// the standard print dialog over `parent`; nullopt when it is cancelled.
std::optional<PrintDestination> ChoosePrintDestination(QWidget* parent,
                                                       const std::string& suggestedPdf);

// True when the system knows a print destination of that name.
bool PrinterExists(const std::string& name);

// The page that the job paints: for a printer its default paper and printable
// area, for a PDF file A4 (Letter where the locale measures in inches) with
// margins of 10 mm.
QPageLayout DestinationPageLayout(const PrintDestination& destination);

}  // namespace zeb
