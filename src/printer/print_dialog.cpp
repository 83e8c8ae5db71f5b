#include "printer/print_dialog.h"

#include <QtGlobal>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <array>

namespace zeb {
namespace {

constexpr std::array<ControlTemplate, 2> kPrintControls = {{
    {-1, ControlKind::kStatic, QT_TRANSLATE_NOOP("PRINT", "印刷中..."), 4, 6, 120, 12, kStyleCentered},
    {kPrintCancelButtonId, ControlKind::kPushButton, QT_TRANSLATE_NOOP("PRINT", "中止(&C)"), 44, 22, 32, 14,
     kStyleTabStop | kStyleDefaultButton},
}};

}  // namespace

const DialogTemplate kPrintDialogTemplate{"PRINT", QT_TRANSLATE_NOOP("PRINT", "印 刷"), 120, 40, kPrintControls};

PrintDialog::PrintDialog(QWidget* owner, CancelFlag& printAbortFlag)
    : QDialog(owner), printAbortFlag_(printAbortFlag) {
  // A caption without a close button; closeEvent catches what remains.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(false);
  BuildDialog(*this, kPrintDialogTemplate);
  if (auto* button = DialogItemAs<QPushButton>(*this, kPrintCancelButtonId))
    connect(button, &QPushButton::clicked, this, &PrintDialog::Cancel);
}

void PrintDialog::ShowCentred() {
  // The centre of the whole primary screen, whatever the owner's position:
  // placed by its own size first so that it does not appear elsewhere, then
  // by its frame once the window system has given it one.
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect();
  const auto centre = [&](QSize size) {
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
  };
  centre(size());
  show();
  centre(frameGeometry().size());
}

void PrintDialog::reject() { Cancel(); }

void PrintDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

void PrintDialog::Cancel() {
  printAbortFlag_.Raise();
  if (QWidget* owner = parentWidget()) owner->setEnabled(true);
  hide();
  deleteLater();
}

}  // namespace zeb
