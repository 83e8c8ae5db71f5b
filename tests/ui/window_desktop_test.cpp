// The main window, its options dialog and its help on today's desktop: a
// window that grows, long names, Enter on a focused button, files dropped
// from a file manager, and a help window closed from the keyboard.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QImage>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "kinds/kinds.h"
#include "settings/settings.h"
#include "test_files.h"
#include "ui/help_window.h"
#include "ui/image/cimage_dialog.h"
#include "ui/main_dialog.h"
#include "window_sandbox.h"
#include "zolmar/zolmar_settings.h"

using namespace zeb;
using namespace zeb::test;
using PaneId = CMainDialog::PaneId;

class WindowDesktopTest : public MainWindowFixture {
  Q_OBJECT

  void show(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
  }

  // A drag of `path` from a file manager, entered over and dropped on
  // `target` at its centre; whether the drop was taken.
  static bool Drop(QWidget& target, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPointF at = QRectF(target.rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
  }

 private slots:
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  // The template's size is the least; what the window gains goes to the two
  // panes, and the commands between them keep their size.
  void theListsTakeTheRoom() {
    const QSize least = window_->size();
    QCOMPARE(window_->minimumSize(), least);
    QListWidget* data = item<QListWidget>("dataList");
    QListWidget* text = item<QListWidget>("textList");
    QPushButton* toText = item<QPushButton>("toText");
    QComboBox* dataType = item<QComboBox>("dataType");
    const QRect dataBefore = data->geometry();
    const QRect textBefore = text->geometry();
    const QRect toTextBefore = toText->geometry();
    const QRect typeBefore = dataType->geometry();
    const QRect frameBefore = item<QGroupBox>("textFrame")->geometry();

    window_->resize(least + QSize(201, 120));
    QTRY_COMPARE(window_->size(), least + QSize(201, 120));
    QCOMPARE(data->geometry(), dataBefore.adjusted(0, 0, 100, 120));
    QCOMPARE(text->geometry(), textBefore.adjusted(100, 0, 201, 120));
    QCOMPARE(toText->geometry(), toTextBefore.translated(100, 0));
    QCOMPARE(dataType->geometry(), typeBefore.adjusted(0, 120, 100, 120));
    QCOMPARE(item<QGroupBox>("textFrame")->geometry(), frameBefore.adjusted(100, 0, 201, 120));

    window_->resize(least - QSize(50, 50));
    QTRY_COMPARE(window_->size(), least);
    QCOMPARE(data->geometry(), dataBefore);
    QCOMPARE(toText->geometry(), toTextBefore);
  }

  // A long name can be read: in its tooltip and by scrolling the list sideways.
  void longNamesCanBeRead() {
    const std::string name = "euler-096-sudoku-one-line-per-grid-with-a-long-name-crlf.txt";
    WriteText(window_->DirectoryRecord(PaneId::kText) + "/" + name, "x");
    window_->RefreshTextPane();
    QListWidget* list = item<QListWidget>("textList");
    const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    const auto toolTipAt = [&](QListWidgetItem* row) {
      list->scrollToItem(row);
      const QPoint at = list->visualItemRect(row).center();
      QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
      QApplication::sendEvent(list->viewport(), &help);
      return QToolTip::text();
    };
    QCOMPARE(toolTipAt(found.first()), QString::fromStdString(name));
    QCOMPARE(toolTipAt(list->item(list->count() - 1)), QStringLiteral("[-~-]"));
    QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
  }

  // Enter presses the focused push button of the main window.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");  // the message it leads to
    QTest::newRow("to text") << "toText" << "ファイル名が入力されていません。";
    QTest::newRow("print") << "print" << "ファイル名が入力されていません。";
    QTest::newRow("to collection") << "toData" << "ファイル名が入力されていません。";
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(QString, expected);
    QPushButton* pushed = item<QPushButton>(button);
    pushed->setFocus();
    QTRY_VERIFY(pushed->hasFocus());
    QTest::keyClick(pushed, Qt::Key_Return);
    QCOMPARE(services().messages.size(), size_t{1});
    QCOMPARE(FromSjis(services().messages[0].text), expected);
    // Enter in a field, with a button pressed before, still commands nothing,
    // and no button is shown as the default one.
    item<QLineEdit>("dataName")->setFocus();
    QTRY_VERIFY(item<QLineEdit>("dataName")->hasFocus());
    for (QPushButton* button : window_->findChildren<QPushButton*>()) QVERIFY(!button->isDefault());
    QTest::keyClick(item<QLineEdit>("dataName"), Qt::Key_Return);
    QCOMPARE(services().messages.size(), size_t{1});
  }

  // In the options dialog Enter presses the focused push button (Cancel
  // cancels: the settings file stays byte for byte), and on a radio button
  // confirms with OK.
  void enterInTheOptionsDialog_data() {
    QTest::addColumn<QString>("passing");  // focused on the way, "" for none
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("result");
    QTest::newRow("on Cancel") << "" << "cancel" << 0;
    QTest::newRow("on OK") << "" << "ok" << 1;
    QTest::newRow("on a radio button") << "" << "group2Set" << 1;
    QTest::newRow("on a radio button, Cancel passed") << "cancel" << "group3Clear" << 1;
  }
  void enterInTheOptionsDialog() {
    QFETCH(QString, passing);
    QFETCH(QString, focus);
    QFETCH(int, result);
    std::string settings = window_->settingsPath();
    const Bytes before = ReadBytes(settings);
    CImageDialog dialog(window_.get(), box_->recording.disk, kKindZolmar, settings);
    show(dialog);
    Control<QAbstractButton>(dialog, "group2Set")->click();  // 罫線あり
    if (!passing.isEmpty()) {
      Control<QWidget>(dialog, passing)->setFocus();
      QTRY_VERIFY(Control<QWidget>(dialog, passing)->hasFocus());
    }
    QWidget* focused = Control<QWidget>(dialog, focus);
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    if (result == 0) {
      QVERIFY(ReadBytes(settings) == before);
    } else {
      QCOMPARE(test::StoredSetting(setting::kZolmarOutKeisen, settings), 1);
    }
  }

  // A file dropped on a pane: the pane lists its directory and selects it.
  void droppedFileIsSelected_data() {
    QTest::addColumn<QString>("target");  // the widget dropped on
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("typeIndex");   // of the pane's type list afterwards
    QTest::newRow("collection on the data list") << "dataList" << "b.zol" << true << 0;
    QTest::newRow("other kind switches the kind") << "dataList" << "w.NUK" << true << 1;
    QTest::newRow("on the name field") << "dataName" << "b.zol" << true << 0;
    QTest::newRow("text refused on the data pane") << "dataList" << "notes.txt" << false << 0;
    QTest::newRow("a text keeps the text type") << "textList" << "notes.txt" << true << 1;
    QTest::newRow("any file on the text pane") << "textList" << "b.zol" << true << 0;
    QTest::newRow("hidden type shows all") << "textList" << "letter.doc" << true << 0;
  }
  void droppedFileIsSelected() {
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QFETCH(int, typeIndex);
    const std::string elsewhere = box_->root.File("elsewhere");
    std::filesystem::create_directories(elsewhere);
    for (const char* file : {"b.zol", "w.NUK", "notes.txt", "letter.doc"})
      WriteText(elsewhere + "/" + file, "x");
    const bool data = target.startsWith("data");
    ChooseEntry(*item<QComboBox>("textType"), 1);  // ﾃｷｽﾄ (*.txt)
    const std::string start = window_->DirectoryRecord(data ? PaneId::kData : PaneId::kText);

    QWidget* on = item<QWidget>(target);
    if (auto* list = qobject_cast<QListWidget*>(on)) on = list->viewport();
    QCOMPARE(Drop(*on, elsewhere + "/" + name.toStdString()), taken);

    QListWidget* list = item<QListWidget>(data ? "dataList" : "textList");
    QComboBox* type = item<QComboBox>(data ? "dataType" : "textType");
    if (!taken) {
      QCOMPARE(window_->DirectoryRecord(PaneId::kData), start);
      QVERIFY(!list->currentItem());
      return;
    }
    QCOMPARE(window_->DirectoryRecord(data ? PaneId::kData : PaneId::kText), elsewhere);
    QCOMPARE(type->currentIndex(), typeIndex);
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), name);
    QVERIFY(list->currentItem()->isSelected());
    QCOMPARE(item<QLineEdit>(data ? "dataName" : "textName")->text(), name);
    QCOMPARE(window_->DirectoryRecord(data ? PaneId::kText : PaneId::kData), start);
  }

  // The file that the desktop hands over (zebconv-gui FILE): shown in its
  // folder and selected, in the pane that takes it.
  void openedFileIsSelected_data() {
    QTest::addColumn<QString>("name");   // in the folder "elsewhere"; "" for the folder itself
    QTest::addColumn<QString>("pane");   // "data", "text", or "" for none
    QTest::addColumn<int>("typeIndex");  // of that pane's type list afterwards
    QTest::newRow("a ZOLMAR collection") << "b.zol" << "data" << 0;
    QTest::newRow("a NukaNuka collection") << "w.NUK" << "data" << 1;
    QTest::newRow("a text") << "notes.txt" << "text" << 1;
    QTest::newRow("any other file") << "letter.doc" << "text" << 0;
    QTest::newRow("a folder") << "" << "data" << 0;
    QTest::newRow("no such file") << "absent.zol" << "" << 0;
  }
  void openedFileIsSelected() {
    QFETCH(QString, name);
    QFETCH(QString, pane);
    QFETCH(int, typeIndex);
    const std::string elsewhere = box_->root.File("elsewhere");
    std::filesystem::create_directories(elsewhere);
    for (const char* file : {"b.zol", "w.NUK", "notes.txt", "letter.doc"})
      WriteText(elsewhere + "/" + file, "x");
    ChooseEntry(*item<QComboBox>("textType"), 1);  // ﾃｷｽﾄ (*.txt)
    const std::string start = window_->DirectoryRecord(PaneId::kData);
    const std::string path = name.isEmpty() ? elsewhere : elsewhere + "/" + name.toStdString();

    std::vector<std::pair<std::string, PuzzleKind>> viewed;
    window_->SetCollectionOpener([&](const std::string& at, PuzzleKind kind, CollectionAction action) {
      if (action == CollectionAction::kView) viewed.emplace_back(at, kind);
    });
    QCOMPARE(window_->OpenFile(path), !pane.isEmpty());
    // A collection is shown in the collection window too.
    if (pane == "data" && !name.isEmpty()) {
      const PuzzleKind kind = typeIndex == 0 ? kKindZolmar : kKindNukaNuka;
      QCOMPARE(viewed, (std::vector<std::pair<std::string, PuzzleKind>>{{path, kind}}));
    } else {
      QVERIFY(viewed.empty());
    }
    if (pane.isEmpty()) {
      QCOMPARE(services().messages.size(), size_t{1});
      QVERIFY2(lastText().contains(QStringLiteral("absent.zol")), qPrintable(lastText()));
      QCOMPARE(window_->DirectoryRecord(PaneId::kData), start);
      QCOMPARE(window_->DirectoryRecord(PaneId::kText), start);
      return;
    }
    QVERIFY(services().messages.empty());
    const bool data = pane == "data";
    QCOMPARE(window_->DirectoryRecord(data ? PaneId::kData : PaneId::kText), elsewhere);
    QCOMPARE(window_->DirectoryRecord(data ? PaneId::kText : PaneId::kData), start);
    QCOMPARE(item<QComboBox>(data ? "dataType" : "textType")->currentIndex(), typeIndex);
    if (name.isEmpty()) return;
    QListWidget* list = item<QListWidget>(data ? "dataList" : "textList");
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), name);
    QCOMPARE(item<QLineEdit>(data ? "dataName" : "textName")->text(), name);
  }

  // The help window closes from the keyboard, and its blocks fit its width.
  void helpClosesWithEscAndCtrlW_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
  }
  void helpClosesWithEscAndCtrlW() {
    QFETCH(QKeySequence, keys);
    const QString document = FindHelpDocument({QFileInfo(QStringLiteral(ZEBCONV_GUI)).absolutePath()});
    QVERIFY(!document.isEmpty());
    QPointer<QWidget> help = OpenHelpWindow(window_.get(), document);
    show(*help);
    auto* browser = help->findChild<QTextBrowser*>();
    QVERIFY(browser);
    // Nothing runs past the right edge once laid out: the command lines wrap.
    QTRY_VERIFY(browser->document()->size().height() > browser->viewport()->height());
    QVERIFY(browser->document()->size().width() <= browser->viewport()->width());
    QTest::keySequence(browser, keys);
    QTRY_VERIFY(!help);  // closed and deleted
  }

  // Every picture of the help document lies beside it, where the build and the
  // installation put it, and the window loads it: the grid page at least.
  void helpShowsItsPictures() {
    const QString document = FindHelpDocument({QFileInfo(QStringLiteral(ZEBCONV_GUI)).absolutePath()});
    QVERIFY(!document.isEmpty());
    QPointer<QWidget> help = OpenHelpWindow(window_.get(), document);
    auto* browser = help->findChild<QTextBrowser*>();
    QVERIFY(browser);
    QStringList pictures;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isImageFormat()) pictures << format.toImageFormat().name();
      }
    }
    QVERIFY(pictures.contains(QStringLiteral("grid-page.png")));
    for (const QString& picture : pictures) {
      const QImage image(QFileInfo(document).dir().filePath(picture));
      QVERIFY2(!image.isNull(), qPrintable(picture));
      QVERIFY2(!browser->document()->resource(QTextDocument::ImageResource, QUrl(picture)).isNull(),
               qPrintable(picture));
    }
    delete help.data();
  }
};

QTEST_MAIN(WindowDesktopTest)
#include "window_desktop_test.moc"
