// The window's user services: the message boxes as the user sees them.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/shift_jis.h"
#include "ui/qt_user_services.h"

using namespace zeb;

class QtUserServicesTest : public QObject {
  Q_OBJECT

  QWidget owner_;
  QtUserServices services_;

  bool seen_ = false;

  // Runs `inspect` on the message box once it is open; a box that a failed
  // check left open is closed, so the test ends.
  MessageAnswer Show(const char* text, unsigned style, std::function<void(QMessageBox&)> inspect) {
    seen_ = false;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen_ = true;
      inspect(*box);
      if (box->isVisible()) box->done(-1);
    });
    return services_.ShowMessage(Utf8ToSjis(text), Utf8ToSjis("確 認"), style,
                                 MessageOwner::kMainWindow);
  }

 private slots:
  void initTestCase() {
    owner_.show();
    services_.setMainWindow(&owner_);
  }

  void questionHasNoAsDefault() {
    const MessageAnswer answer = Show("よろしいですか。", kMessageQuestionYesNo, [this](QMessageBox& box) {
      QCOMPARE(box.windowTitle(), QStringLiteral("確 認"));
      QCOMPARE(box.text(), QStringLiteral("よろしいですか。"));
      QCOMPARE(box.icon(), QMessageBox::Question);
      QCOMPARE(box.parentWidget(), &owner_);
      QCOMPARE(box.buttons().size(), 2);
      QCOMPARE(box.defaultButton()->text(), QStringLiteral("いいえ(&N)"));
      // Enter takes the default.
      QTest::keyClick(&box, Qt::Key_Return);
    });
    QVERIFY(seen_);
    QCOMPARE(answer, MessageAnswer::kNo);
  }

  void questionAnsweredYes() {
    const MessageAnswer answer = Show("よろしいですか。", kMessageQuestionYesNo, [](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::YesRole) button->click();
      }
    });
    QVERIFY(seen_);
    QCOMPARE(answer, MessageAnswer::kYes);
  }

  void errorHasTheStopIcon() {
    const MessageAnswer answer = Show("ファイル名が入力されていません。", kMessageStopOk, [](QMessageBox& box) {
      QCOMPARE(box.icon(), QMessageBox::Critical);
      QCOMPARE(box.buttons().size(), 1);
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    QVERIFY(seen_);
    QCOMPARE(answer, MessageAnswer::kOk);
  }

  void informationHasItsIcon() {
    Show("プリンタが設定されていません。", kMessageInformationOk, [](QMessageBox& box) {
      QCOMPARE(box.icon(), QMessageBox::Information);
      QCOMPARE(box.buttons().size(), 1);
    });
    QVERIFY(seen_);
  }

  // Each line of a message stands on one line of the box, however long it is
  // within what the screen can show.
  void boxesFitTheirLines_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("question") << "データファイル( /home/user/puzzles/abc.zol )よりデータを出力します。\n"
                                 "　テキストファイル名は、( /home/user/puzzles/abc.txt )です。\n\n"
                                 "(もしテキストファイルが存在した場合、後付けします。)";
    QTest::newRow("one long line") << "ファイル( /home/user/puzzles/abc.zol )を作成できません。原因は不明です。";
    QTest::newRow("short") << "ファイル名が入力されていません。";
  }
  void boxesFitTheirLines() {
    QFETCH(QString, text);
    Show(text.toUtf8().constData(), kMessageStopOk, [&](QMessageBox& box) {
      auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label);
      QCOMPARE(label->text(), text);
      // The height the label needs at its width is that of the unbroken lines.
      const int unbroken = label->heightForWidth(100000);
      QCOMPARE(label->heightForWidth(label->contentsRect().width()), unbroken);
      QVERIFY(box.width() <= box.screen()->availableGeometry().width());
    });
    QVERIFY(seen_);
  }

  void busyNestsTheWaitCursor() {
    services_.BeginBusy();
    services_.BeginBusy();
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    services_.EndBusy();
    QVERIFY(QApplication::overrideCursor());
    services_.EndBusy();
    QVERIFY(!QApplication::overrideCursor());
  }
};

QTEST_MAIN(QtUserServicesTest)
#include "qt_user_services_test.moc"
