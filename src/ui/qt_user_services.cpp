#include "ui/qt_user_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/shift_jis.h"

namespace zeb {
namespace {

// The messages that the layers below the window show through the user
// services, which know nothing of Qt (the E01 to E03 of creating an empty
// collection): translated here, where they reach the user.
[[maybe_unused]] constexpr const char* kCoreMessages[] = {
    QT_TRANSLATE_NOOP("CoreMessages", "ﾌｧｲﾙの作成に失敗しました。"),
    QT_TRANSLATE_NOOP("CoreMessages", "ｴﾗｰ ﾒｯｾｰｼﾞ(E01)"),
    QT_TRANSLATE_NOOP("CoreMessages", "ｴﾗｰ ﾒｯｾｰｼﾞ(E02)"),
    QT_TRANSLATE_NOOP("CoreMessages", "ｴﾗｰ ﾒｯｾｰｼﾞ(E03)"),
};

// A text of the box in the user's language: the window's own messages come
// translated, the core's are translated here; any other stays as it is.
QString FromSjis(std::string_view sjis) {
  const std::string utf8 = SjisToUtf8(sjis);
  return QCoreApplication::translate("CoreMessages", utf8.c_str());
}

QMessageBox::Icon IconOf(unsigned style) {
  if (IsQuestionStyle(style)) return QMessageBox::Question;
  if ((style & 0x00F0) == kMessageInformationOk) return QMessageBox::Information;
  return QMessageBox::Critical;
}

// Qt wraps a text wider than a fixed share of the screen at that width, which
// for Japanese (a break is allowed between any two characters) leaves the last
// character or two of a line alone on the next. The box takes the width of the
// widest line instead, as long as the screen has room for it.
void FitToText(QMessageBox& box, const QString& text) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().width() * 3 / 5 : widest;
  label->setMinimumWidth(std::min(widest + 1, room));
}

}  // namespace

MessageAnswer QtUserServices::ShowMessage(std::string_view text, std::string_view title,
                                          unsigned style, MessageOwner owner) {
  QWidget* parent = owner == MessageOwner::kMainWindow ? mainWindow_.data() : nullptr;
  const bool question = IsQuestionStyle(style);
  QMessageBox box(IconOf(style), FromSjis(title), FromSjis(text), QMessageBox::NoButton, parent);
  FitToText(box, box.text());
  // The buttons speak the language of the rest of the window.
  if (question) {
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("MessageBox", "はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("MessageBox", "いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(IsSecondButtonDefault(style) ? no : yes);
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
