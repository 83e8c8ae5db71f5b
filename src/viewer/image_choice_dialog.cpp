/*
 * Builds the form for saving images and turns its state into an ImageChoice. The constructor fills
 * and connects the controls; the two closing buttons end in accept() or reject(). Nothing is
 * stored besides the widgets, so choice() gives their state at the moment it is called. Folder
 * names pass through QFile's decodeName on the way in and encodeName on the way out.
 */
#include "viewer/image_choice_dialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zeb::viewer {

// The widgets start without a parent. Installing the column layout at the end makes the dialog
// their owner, so a control left out of the layouts would not be deleted with it.
ImageChoiceDialog::ImageChoiceDialog(const std::string& folder, QWidget* parent)
    : QDialog(parent),
      format_(new QComboBox),
      dpi_(new QSpinBox),
      all_(new QCheckBox(QCoreApplication::translate("ImageChoiceDialog", "すべての問題(&A)"))),
      solutions_(new QCheckBox(QCoreApplication::translate("ImageChoiceDialog", "解答も保存(&S)"))),
      folder_(new QLineEdit(QFile::decodeName(QByteArray::fromStdString(folder)))) {
  setWindowTitle(QCoreApplication::translate("ImageChoiceDialog", "画像として保存"));
  setAccessibleName(windowTitle());
  format_->setObjectName(QStringLiteral("imageFormat"));
  format_->setAccessibleName(QCoreApplication::translate("ImageChoiceDialog", "画像の形式"));
  // The item data, not the visible text, is what choice() returns as the extension and what
  // switches the resolution box.
  format_->addItem(QStringLiteral("PNG"), QStringLiteral("png"));
  format_->addItem(QStringLiteral("SVG"), QStringLiteral("svg"));
  dpi_->setObjectName(QStringLiteral("dpi"));
  dpi_->setAccessibleName(QCoreApplication::translate("ImageChoiceDialog", "解像度"));
  // The range has to come before the value: a spin box starts with a maximum of 99, so 150 set
  // first would be cut to 99.
  dpi_->setRange(30, 1200);
  dpi_->setValue(150);
  dpi_->setSuffix(QStringLiteral(" dpi"));
  all_->setObjectName(QStringLiteral("allProblems"));
  all_->setAccessibleName(QCoreApplication::translate("ImageChoiceDialog", "すべての問題"));
  solutions_->setObjectName(QStringLiteral("solutions"));
  solutions_->setAccessibleName(QCoreApplication::translate("ImageChoiceDialog", "解答も保存"));
  folder_->setObjectName(QStringLiteral("folder"));
  folder_->setAccessibleName(QCoreApplication::translate("ImageChoiceDialog", "保存先のフォルダ"));
  auto* browse = new QPushButton(QCoreApplication::translate("ImageChoiceDialog", "参照(&R)..."));
  browse->setObjectName(QStringLiteral("browse"));
  browse->setAccessibleName(QCoreApplication::translate("ImageChoiceDialog", "参照"));
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, QCoreApplication::translate("ImageChoiceDialog", "保存先のフォルダ"), folder_->text());
    // A cancelled folder dialog returns an empty string, which leaves the earlier folder in place.
    if (!chosen.isEmpty()) folder_->setText(chosen);
  });
  // PNG is current at the start and the box is enabled by default, so the two agree without a
  // first call.
  connect(format_, &QComboBox::currentIndexChanged, this,
          [this] { dpi_->setEnabled(format_->currentData().toString() == QStringLiteral("png")); });

  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("ImageChoiceDialog", "形式(&F):"), format_);
  form->addRow(QCoreApplication::translate("ImageChoiceDialog", "解像度(&D):"), dpi_);
  form->addRow(QString(), all_);
  form->addRow(QString(), solutions_);
  auto* row = new QHBoxLayout;
  row->addWidget(folder_, 1);
  row->addWidget(browse);
  form->addRow(QCoreApplication::translate("ImageChoiceDialog", "フォルダ(&O):"), row);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QCoreApplication::translate("ImageChoiceDialog", "保存"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("save"));
  buttons->addButton(QCoreApplication::translate("ImageChoiceDialog", "キャンセル"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(buttons);
}

ImageChoice ImageChoiceDialog::choice() const {
  ImageChoice chosen;
  chosen.extension = format_->currentData().toString().toStdString();
  // Filled in for SVG too, where the box is disabled but keeps its number.
  chosen.dpi = dpi_->value();
  chosen.all = all_->isChecked();
  chosen.solutions = solutions_->isChecked();
  chosen.folder = QFile::encodeName(folder_->text()).toStdString();
  return chosen;
}

}  // namespace zeb::viewer
