// The collection window's outputs: printing through its print dialog and
// Qt's preview, images of the problems, and export in a public format.
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QFileDialog>
#include <QPrintPreviewDialog>

#include "draw/image_export.h"
#include "draw/svg_writer.h"
#include "formats/collection_export.h"
#include "platform/paths.h"
#include "platform/shift_jis.h"
#include "printer/picture_painter.h"
#include "ui/failure_messages.h"
#include "ui/command_messages.h"
#include "ui/file_names.h"
#include "ui/message_text.h"
#include "viewer/collection_printing.h"
#include "viewer/collection_window.h"
#include "viewer/format_export.h"
#include "viewer/image_choice_dialog.h"

namespace zeb::viewer {
namespace {

// `path` with its extension replaced by `extension` (".pdf").
std::string Beside(const std::string& path, const std::string& extension) {
  // Only the last extension goes: "a.b.dat" with ".pdf" gives "a.b.pdf". A name without a dot is
  // kept whole, since rfind then gives npos, and the extension is appended.
  const std::string_view name = BaseName(path);
  return SiblingPath(path, std::string(name.substr(0, name.rfind('.'))) + extension);
}

// Every extension other than "svg" is encoded as PNG; the resolution matters in that case alone,
// as the SVG is written from the picture itself.
std::optional<std::string> EncodeFor(const ImageChoice& choice, const draw::Picture& picture) {
  if (choice.extension == "svg") return draw::PictureToSvg(picture);
  return draw::GreyPng(draw::PictureImage(picture, choice.dpi));
}

}  // namespace

// Shows the outcome of an output in a message box. The text must already be in Shift-JIS; failure
// adds the beep and selects the title and the style of the box.
void CollectionWindow::Tell(const std::string& sjis, bool failure) {
  RunContext& context = editor_->context();
  if (failure) context.services.Beep();
  context.services.ShowMessage(sjis, failure ? FailureTitle() : CommandMessageTitle(),
                               failure ? kMessageStopOk : kMessageInformationOk, MessageOwner::kNone);
}

void CollectionWindow::Print() {
  const CollectionKeeper& keeper = editor_->keeper();
  PrintChoiceDialog dialog(Beside(keeper.path(), ".pdf"), this);
  // The choice is read anew at each request, so the preview follows the controls as they stand
  // then. The captured dialog is also the sender, so the connection ends with it.
  connect(&dialog, &PrintChoiceDialog::PreviewRequested, this,
          [this, &dialog] { OpenPrintPreview(&dialog, editor_->context(), editor_->keeper(), dialog.choice()); });
  if (dialog.exec() == QDialog::Accepted) PrintWith(dialog.choice());
}

// Prints without asking and returns true only when the pages went out. The report is examined in
// order: a cancelled job, a failure while making the pages, then a failure of the printer or PDF
// file.
bool CollectionWindow::PrintWith(const PrintChoice& choice) {
  const PrintJobReport report = PrintChosen(editor_->context(), this, editor_->keeper(), choice);
  // Cancelling is the user's own act, so no message follows it.
  if (report.cancelled) return false;
  if (!report.pages.run.ok()) {
    Tell(RunFailureMessage(report.pages.run), true);
    return false;
  }
  // The message depends on the kind of destination, a PDF file or a printer, and names it.
  if (report.failed()) {
    Tell(PrintFailureMessage(report.destination.kind == PrintDestination::Kind::kPdfFile, report.destination.name,
                             report.failure.cause),
         true);
    return false;
  }
  ShowStatus(QCoreApplication::translate("CollectionWindow", "%1ページを印刷しました").arg(report.pages.pages));
  return true;
}

void CollectionWindow::SaveImages() {
  ImageChoiceDialog dialog(SiblingPath(editor_->keeper().path(), ""), this);
  if (dialog.exec() == QDialog::Accepted) SaveImagesWith(dialog.choice());
}

// Fills an export request from the open collection and the choice, and lets ExportImages produce
// the files. Returns false when nothing could be saved as asked.
bool CollectionWindow::SaveImagesWith(const ImageChoice& choice) {
  const CollectionKeeper& keeper = editor_->keeper();
  draw::ImageExport request;
  request.kind = &keeper.format();
  request.settingsPath = keeper.settingsPath();
  request.collectionPath = keeper.path();
  request.directory = choice.folder;
  request.extension = choice.extension;
  request.solutions = choice.solutions;
  if (!choice.all) {
    // An empty slot has no picture to save; the method then returns without a message.
    if (!keeper.collection().Problem(currentSlot())) return false;
    // The request counts slots from 1 and the window from 0, so current slot 4 is asked for as 5.
    // When all are wanted, the field keeps its default.
    request.slot = currentSlot() + 1;
  }
  // The request says which problems go where; the callback decides how each drawn picture becomes
  // the bytes of a file.
  const draw::ImageExportResult saved = draw::ExportImages(
      editor_->context(), request, [&choice](const draw::Picture& picture) { return EncodeFor(choice, picture); });
  if (!saved.ok()) {
    Tell(OutputFailureMessage(saved.failure), true);
    return false;
  }
  Tell(MessageText(QT_TRANSLATE_NOOP("Messages", "%1個の画像をフォルダ( %2 )に保存しました。"),
                   {std::to_string(saved.written.size()), NameForMessage(choice.folder)}),
       false);
  return true;
}

// Asks for a format and a file in one dialog: each format is a name filter, and the filter
// selected at the end is the format to write.
void CollectionWindow::ExportFormat() {
  const CollectionKeeper& keeper = editor_->keeper();
  QFileDialog dialog(this, QCoreApplication::translate("CollectionWindow", "形式を選んで書き出す"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList filters;
  // The filters are built in the order of this list, so an index into one is valid for the other.
  const std::vector<ExportFormatName> formats = ExportFormats(keeper.format());
  for (const ExportFormatName& format : formats)
    filters << QString::fromStdString(format.name + " - " + format.description + " (*.txt)");
  dialog.setNameFilters(filters);
  // Paths are kept as bytes in the file system's encoding; decodeName turns them into Qt's text
  // here, and encodeName turns the chosen one back below.
  dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(Beside(keeper.path(), ".txt"))));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  // indexOf gives -1 for an unknown filter, which the cast below would turn into a huge index.
  if (chosen < 0) return;
  ExportWith(formats[static_cast<std::size_t>(chosen)].name,
             QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

// Exports the collection by its path, not from bytes handed over, and tells the result. Returns
// true only when no problem was left out.
bool CollectionWindow::ExportWith(const std::string& format, const std::string& output) {
  const CollectionKeeper& keeper = editor_->keeper();
  FormatExport request{format, {keeper.path()}, output, {}};
  request.write.settingsPath = keeper.settingsPath();
  request.write.run = &editor_->context();
  const ExportReport exported = ExportCollections(editor_->context(), keeper.format().kind, request);
  if (!exported.result.ok()) {
    Tell(OutputFailureMessage(exported.result), true);
    return false;
  }
  std::string told = MessageText(QT_TRANSLATE_NOOP("Messages", "%1問を%2形式でファイル( %3 )に書き出しました。"),
                                 {std::to_string(exported.result.problems), format, NameForMessage(output)});
  // Problems the format cannot express do not stop the export: with 3 of them, the others are in
  // the file and a second paragraph gives the 3. The message still beeps and appears as a failure,
  // and the result is false, so that the gap is noticed.
  if (exported.skipped > 0)
    told += MessageText(QT_TRANSLATE_NOOP("Messages", "\n\n%1問はこの形式で表せないため、書き出していません。"),
                        {std::to_string(exported.skipped)});
  Tell(told, exported.skipped > 0);
  return exported.skipped == 0;
}

}  // namespace zeb::viewer
