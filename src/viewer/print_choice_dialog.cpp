/*
 * Builds the print form, keeps its controls consistent and turns them into a PrintChoice. The
 * combo boxes carry the real value as item data beside the visible text, and the code works from
 * that data. Follow() enables or disables the controls that depend on the layout, the booklet box
 * and the destination; it runs once at the end of construction and again when one of these
 * changes. choice() repeats some of Follow()'s conditions, because a disabled box keeps its tick.
 */
#include "viewer/print_choice_dialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>

#include "draw/grid_layout.h"

namespace zeb::viewer {
namespace {

// The box is returned without a parent, since the constructor's initialisers run before there is a
// layout; the layouts hand it to the dialog later.
QComboBox* Choices(const QString& name, const QString& accessible) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->setAccessibleName(accessible);
  return box;
}

QCheckBox* Check(const QString& name, const QString& text, const QString& accessible) {
  auto* box = new QCheckBox(text);
  box->setObjectName(name);
  box->setAccessibleName(accessible);
  return box;
}

}  // namespace

PrintChoiceDialog::PrintChoiceDialog(const std::string& suggestedPdf, QWidget* parent)
    : QDialog(parent),
      layout_(Choices(QStringLiteral("layout"), QCoreApplication::translate("PrintChoiceDialog", "レイアウト"))),
      perPage_(Choices(QStringLiteral("perPage"), QCoreApplication::translate("PrintChoiceDialog", "1ページの問題数"))),
      paper_(Choices(QStringLiteral("paper"), QCoreApplication::translate("PrintChoiceDialog", "用紙"))),
      landscape_(Check(QStringLiteral("landscape"), QCoreApplication::translate("PrintChoiceDialog", "横向き(&L)"), QCoreApplication::translate("PrintChoiceDialog", "横向き"))),
      solutions_(Check(QStringLiteral("solutions"), QCoreApplication::translate("PrintChoiceDialog", "解答も印刷(&A)"), QCoreApplication::translate("PrintChoiceDialog", "解答も印刷"))),
      booklet_(Check(QStringLiteral("booklet"), QCoreApplication::translate("PrintChoiceDialog", "小冊子(&B)"), QCoreApplication::translate("PrintChoiceDialog", "小冊子"))),
      destination_(Choices(QStringLiteral("destination"), QCoreApplication::translate("PrintChoiceDialog", "印刷先"))),
      pdfPath_(new QLineEdit(QFile::decodeName(QByteArray::fromStdString(suggestedPdf)))),
      browse_(new QPushButton(QCoreApplication::translate("PrintChoiceDialog", "参照(&R)..."))) {
  setWindowTitle(QCoreApplication::translate("PrintChoiceDialog", "印刷"));
  setAccessibleName(windowTitle());
  // The data is true for the drawn grid and false for text; Follow() and choice() read it as a
  // bool.
  layout_->addItem(QCoreApplication::translate("PrintChoiceDialog", "盤面"), true);
  layout_->addItem(QCoreApplication::translate("PrintChoiceDialog", "テキスト"), false);
  // 0 stands for automatic; the other entries carry their own number.
  perPage_->addItem(QCoreApplication::translate("PrintChoiceDialog", "自動"), 0);
  for (const int n : draw::kPerPageChoices) perPage_->addItem(QString::number(n), n);
  // The enum is stored as an int and cast back in choice(), so only values put in here can come
  // out.
  for (const draw::Paper paper : {draw::Paper::kA4, draw::Paper::kLetter, draw::Paper::kA5})
    paper_->addItem(QString::fromLatin1(draw::PaperName(paper)).toUpper(), static_cast<int>(paper));
  for (const QString& printer : QPrinterInfo::availablePrinterNames()) destination_->addItem(printer, printer);
  // Empty data marks the file entry, where a printer's entry holds its name. It must stay last,
  // since the fallback below selects it by position.
  destination_->addItem(QCoreApplication::translate("PrintChoiceDialog", "PDFファイル"), QString());
  const QString preferred = QPrinterInfo::defaultPrinterName();
  // Selects the default printer if it is listed, else the PDF entry. With two printers the entries
  // are 0, 1 and 2, so the fallback is 3 - 1 = 2. With no printers the PDF entry is the only one,
  // at 0.
  if (const int at = destination_->findData(preferred); !preferred.isEmpty() && at >= 0)
    destination_->setCurrentIndex(at);
  else
    destination_->setCurrentIndex(destination_->count() - 1);
  pdfPath_->setObjectName(QStringLiteral("pdfPath"));
  pdfPath_->setAccessibleName(QCoreApplication::translate("PrintChoiceDialog", "PDFファイル"));
  browse_->setObjectName(QStringLiteral("browse"));
  browse_->setAccessibleName(QCoreApplication::translate("PrintChoiceDialog", "参照"));

  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("PrintChoiceDialog", "レイアウト(&Y):"), layout_);
  form->addRow(QCoreApplication::translate("PrintChoiceDialog", "1ページの問題数(&N):"), perPage_);
  form->addRow(QCoreApplication::translate("PrintChoiceDialog", "用紙(&S):"), paper_);
  form->addRow(QString(), landscape_);
  form->addRow(QString(), solutions_);
  form->addRow(QString(), booklet_);
  form->addRow(QCoreApplication::translate("PrintChoiceDialog", "印刷先(&D):"), destination_);
  auto* pdfRow = new QHBoxLayout;
  pdfRow->addWidget(pdfPath_, 1);
  pdfRow->addWidget(browse_);
  form->addRow(QCoreApplication::translate("PrintChoiceDialog", "PDFファイル(&F):"), pdfRow);

  auto* buttons = new QDialogButtonBox;
  // The action role leaves the dialog open: a click only emits PreviewRequested, while the other
  // two buttons end the dialog through accept() or reject().
  QPushButton* preview = buttons->addButton(QCoreApplication::translate("PrintChoiceDialog", "プレビュー(&V)..."), QDialogButtonBox::ActionRole);
  preview->setObjectName(QStringLiteral("preview"));
  QPushButton* print = buttons->addButton(QCoreApplication::translate("PrintChoiceDialog", "印刷(&P)"), QDialogButtonBox::AcceptRole);
  print->setObjectName(QStringLiteral("print"));
  print->setDefault(true);
  QPushButton* cancel = buttons->addButton(QCoreApplication::translate("PrintChoiceDialog", "キャンセル"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  connect(preview, &QPushButton::clicked, this, &PrintChoiceDialog::PreviewRequested);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(buttons);

  // Connected only after the boxes are filled, since adding a first item already changes the
  // current index and would run Follow() on a half-filled form.
  connect(layout_, &QComboBox::currentIndexChanged, this, &PrintChoiceDialog::Follow);
  connect(destination_, &QComboBox::currentIndexChanged, this, &PrintChoiceDialog::Follow);
  connect(booklet_, &QCheckBox::toggled, this, &PrintChoiceDialog::Follow);
  connect(browse_, &QPushButton::clicked, this, &PrintChoiceDialog::Browse);
  // The signals report changes only, so the starting state has to be set by a direct call.
  Follow();
}

// Only the enabled state is changed here. Ticks and selections survive, so they are back in force
// when the keeper returns to the drawn layout.
void PrintChoiceDialog::Follow() {
  const bool grid = layout_->currentData().toBool();
  // A booklet's pages are A5 on A4 sheets, upright.
  const bool booklet = grid && booklet_->isChecked();
  perPage_->setEnabled(grid);
  paper_->setEnabled(grid && !booklet);
  landscape_->setEnabled(grid && !booklet);
  solutions_->setEnabled(grid);
  booklet_->setEnabled(grid);
  const bool toFile = destination_->currentData().toString().isEmpty();
  pdfPath_->setEnabled(toFile);
  browse_->setEnabled(toFile);
}

void PrintChoiceDialog::Browse() {
  const QString chosen = QFileDialog::getSaveFileName(this, QCoreApplication::translate("PrintChoiceDialog", "PDFファイル"), pdfPath_->text(),
                                                      QStringLiteral("PDF (*.pdf)"));
  // An empty result means the file dialog was cancelled, and the path stays as it was.
  if (!chosen.isEmpty()) pdfPath_->setText(chosen);
}

// Landscape counts only while its box is enabled, which Follow() rules out for text and for
// booklets: with landscape and booklet both ticked on the drawn layout, landscape comes out false
// and booklet true. The number per page and the paper are copied even when their boxes are
// disabled.
PrintChoice PrintChoiceDialog::choice() const {
  PrintChoice chosen;
  chosen.grid = layout_->currentData().toBool();
  chosen.options.perPage = perPage_->currentData().toInt();
  chosen.options.paper = static_cast<draw::Paper>(paper_->currentData().toInt());
  chosen.options.landscape = landscape_->isChecked() && landscape_->isEnabled();
  chosen.options.solutions = solutions_->isChecked() && chosen.grid;
  chosen.options.booklet = booklet_->isChecked() && chosen.grid;
  const QString printer = destination_->currentData().toString();
  // The path goes back through encodeName, the reverse of the constructor's decodeName, to the
  // form file functions expect; a printer's name becomes UTF-8 instead.
  chosen.destination = printer.isEmpty()
                           ? PrintDestination::PdfFile(QFile::encodeName(pdfPath_->text()).toStdString())
                           : PrintDestination::Printer(printer.toStdString());
  return chosen;
}

}  // namespace zeb::viewer
