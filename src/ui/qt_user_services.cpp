#include "ui/qt_user_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/shift_jis.h"

namespace zeb {
namespace {

QString FromSjis(std::string_view sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }

}  // namespace

MessageAnswer QtUserServices::ShowMessage(std::string_view text, std::string_view title,
                                          unsigned style, MessageOwner owner) {
  QWidget* parent = owner == MessageOwner::kMainWindow ? mainWindow_.data() : nullptr;
  const bool question = IsQuestionStyle(style);
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::Critical, FromSjis(title),
                  FromSjis(text), QMessageBox::NoButton, parent);
  // The buttons speak the language of the rest of the window, whatever the
  // desktop's locale.
  if (question) {
    box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
  } else {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
  }
  box.exec();
  if (!question) return MessageAnswer::kOk;
  const auto role = box.buttonRole(box.clickedButton());
  return role == QMessageBox::YesRole ? MessageAnswer::kYes : MessageAnswer::kNo;
}

void QtUserServices::Beep() { QApplication::beep(); }

void QtUserServices::BeginBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtUserServices::EndBusy() { QApplication::restoreOverrideCursor(); }

}  // namespace zeb
