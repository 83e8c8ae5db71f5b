// The main window's collection list opens the collection window through its
// context menu: by the right button, the Menu key and Shift+F10, with the
// listed commands; the window's own controls stay as they were.
#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "test_files.h"
#include "viewer/collection_window.h"
#include "viewer/main_window_link.h"
#include "../ui/window_sandbox.h"
#include "viewer_fixture.h"

using namespace zeb;
using namespace zeb::test;

class MainWindowMenuTest : public MainWindowFixture {
  Q_OBJECT

  QListWidget* list() { return item<QListWidget>(QStringLiteral("dataList")); }

  // The collection `name` in the data pane, selected.
  void PickCollection(const std::string& name) {
    WriteBytes(box_->work + "/" + name, ZolmarCollection({kUniqueGrid, kSeveralGrid}));
    window_->RefreshDataPane();
    const auto rows = list()->findItems(QString::fromStdString(name), Qt::MatchExactly);
    QVERIFY(!rows.isEmpty());
    list()->setFocus();
    list()->setCurrentItem(rows.front());
  }
  QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  viewer::CollectionWindow* CollectionWindowOpen() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<viewer::CollectionWindow*>(widget); window && window->isVisible())
        return window;
    return nullptr;
  }

 private slots:
  void init() {
    QVERIFY(OpenWindow());
    viewer::AttachCollectionWindows(*window_, box_->recording.context);
  }
  // The collection windows go with the main window that owns them.
  void cleanup() { CloseWindow(); }

  void menuOpensWithTheListedCommands_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Menu key") << "menu";
    QTest::newRow("Shift+F10") << "shift-f10";
    QTest::newRow("right button") << "mouse";
  }
  void menuOpensWithTheListedCommands() {
    QFETCH(QString, how);
    PickCollection("puzzles.zol");
    if (how == "menu") QTest::keyClick(list(), Qt::Key_Menu);
    if (how == "shift-f10") QTest::keyClick(list(), Qt::Key_F10, Qt::ShiftModifier);
    if (how == "mouse") {
      const QPoint at = list()->visualItemRect(list()->currentItem()).center();
      QContextMenuEvent event(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
      QApplication::sendEvent(list()->viewport(), &event);
    }
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QCOMPARE(texts, (QStringList{"表示(&V)", "解く(&S)", "検査(&C)", "盤面で印刷(&P)...", "画像として保存(&I)...",
                                 "形式を選んで書き出す(&E)..."}));
    menu->close();
  }

  // 表示 opens the collection window on the collection picked.
  void viewOpensTheCollectionWindow() {
    PickCollection("puzzles.zol");
    QTest::keyClick(list(), Qt::Key_Menu);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_V);
    viewer::CollectionWindow* opened = CollectionWindowOpen();
    QVERIFY(opened);
    QVERIFY(opened->editor().keeper().path().ends_with("/puzzles.zol"));
    QCOMPARE(opened->editor().keeper().collection().problemCount(), 2);
  }

  // 表示 on a text shows the problems its detection finds, read-only: the
  // window changes nothing and writes nothing.
  void textViewIsReadOnly() {
    const std::string text = box_->work + "/lines.txt";
    WriteBytes(text, Bytes(kUniqueGrid, kUniqueGrid + 81));
    std::filesystem::remove(box_->work + "/zebconv.ini");
    window_->RefreshTextPane();
    auto* texts = item<QListWidget>(QStringLiteral("textList"));
    const auto rows = texts->findItems(QStringLiteral("lines.txt"), Qt::MatchExactly);
    QVERIFY(!rows.isEmpty());
    texts->setFocus();
    texts->setCurrentItem(rows.front());
    QTest::keyClick(texts, Qt::Key_Menu);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QStringList items;
    for (QAction* action : menu->actions()) items << action->text();
    QCOMPARE(items, (QStringList{"取り込み(&I)...", "表示(&V)"}));
    QTest::keyClick(menu, Qt::Key_V);
    viewer::CollectionWindow* opened = CollectionWindowOpen();
    QVERIFY(opened);
    QCOMPARE(opened->editor().keeper().collection().problemCount(), 1);
    QVERIFY2(opened->windowTitle().contains(QStringLiteral("line")), qPrintable(opened->windowTitle()));
    QVERIFY(!opened->action(QStringLiteral("delete"))->isEnabled());
    QVERIFY(!opened->editor().EmptySlot(0));
    QCOMPARE(opened->editor().keeper().collection().problemCount(), 1);
    QStringList files;
    for (const auto& entry : std::filesystem::directory_iterator(box_->work))
      files << QString::fromStdString(entry.path().filename().string());
    QCOMPARE(files, QStringList{"lines.txt"});
  }

  // A text without a problem is told, and no window opens.
  void textWithoutProblemsIsTold() {
    WriteBytes(box_->work + "/empty.txt", Bytes{'h', 'i', '\n'});
    window_->RefreshTextPane();
    auto* texts = item<QListWidget>(QStringLiteral("textList"));
    texts->setFocus();
    texts->setCurrentItem(texts->findItems(QStringLiteral("empty.txt"), Qt::MatchExactly).front());
    QTest::keyClick(texts, Qt::Key_Menu);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_V);
    QVERIFY(!CollectionWindowOpen());
    QVERIFY2(lastText().contains(QStringLiteral("empty.txt")), qPrintable(lastText()));
  }

  // The text `name` with `bytes` in the text pane, imported through the menu.
  void ImportText(const std::string& name, const Bytes& bytes) {
    WriteBytes(box_->work + "/" + name, bytes);
    window_->RefreshTextPane();
    auto* texts = item<QListWidget>(QStringLiteral("textList"));
    const auto rows = texts->findItems(QString::fromStdString(name), Qt::MatchExactly);
    QVERIFY(!rows.isEmpty());
    texts->setFocus();
    texts->setCurrentItem(rows.front());
    QTest::keyClick(texts, Qt::Key_Menu);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_I);
  }
  Bytes Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return Bytes(text.begin(), text.end());
  }
  Bytes OnDisk(const std::string& name) { return ReadBytes(box_->work + "/" + name); }
  bool InDataPane(const QString& name) { return !list()->findItems(name, Qt::MatchExactly).isEmpty(); }

  // 取り込み stores the text's problems in the collection named by its last
  // extension, tells the format and the count, and lists the collection.
  void importStoresTheProblems() {
    ImportText("puzzles.v2.txt", Lines({kUniqueGrid, kSeveralGrid}));
    QCOMPARE(OnDisk("puzzles.v2.zol"), ZolmarCollection({kUniqueGrid, kSeveralGrid}));
    QVERIFY2(lastText().contains(QStringLiteral("line 形式として取り込み、2 問を")), qPrintable(lastText()));
    QVERIFY2(lastText().contains(QString::fromStdString(box_->work + "/puzzles.v2.zol")), qPrintable(lastText()));
    QVERIFY(InDataPane(QStringLiteral("puzzles.v2.zol")));
    QCOMPARE(services().beeps, 0);
  }

  // Problems beyond one collection go on into NAME-002 ..., installed as a
  // set, and the message names its first and last member.
  void importOverflowsIntoASet() {
    std::vector<std::string> lines(kZolmarSlots, kUniqueGrid);
    lines.push_back(kSeveralGrid);
    ImportText("many.txt", Lines(lines));
    QCOMPARE(OnDisk("many.zol"), ZolmarCollection(std::vector<const char*>(kZolmarSlots, kUniqueGrid)));
    QCOMPARE(OnDisk("many-002.zol"), ZolmarCollection({kSeveralGrid}));
    const QString told = lastText();
    QVERIFY2(told.contains(QString::number(kZolmarSlots + 1) + QStringLiteral(" 問を 2 個のファイル")), qPrintable(told));
    QVERIFY2(told.contains(QString::fromStdString(box_->work + "/many-002.zol")), qPrintable(told));
    QVERIFY(InDataPane(QStringLiteral("many.zol")) && InDataPane(QStringLiteral("many-002.zol")));
  }

  // A text that two formats read differently is imported in the one the
  // user picks from the list; cancelling the list writes nothing.
  void importAsksWhichFormat_data() {
    QTest::addColumn<QString>("pick");  // empty: cancel
    QTest::newRow("csv, with the solution") << "csv";
    QTest::newRow("line, without it") << "line";
    QTest::newRow("cancelled") << "";
  }
  void importAsksWhichFormat() {
    QFETCH(QString, pick);
    // csv takes the second grid of the row as the solution, line ignores what follows its cells.
    const std::string solution = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    std::string puzzle = solution;
    for (char& cell : puzzle)
      if ((cell - '0') % 2 == 0) cell = '0';
    QStringList offered;
    QString accessible;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      offered = dialog->comboBoxItems();
      accessible = dialog->accessibleName();
      if (pick.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->setTextValue(pick);
      dialog->accept();
    });
    ImportText("pair.txt", Lines({puzzle + ",x," + solution}));
    QCOMPARE(offered, (QStringList{"csv", "line"}));
    QVERIFY(!accessible.isEmpty());
    if (pick.isEmpty()) {
      QVERIFY(!std::filesystem::exists(box_->work + "/pair.zol"));
      return;
    }
    const Bytes stored = OnDisk("pair.zol");
    QCOMPARE(Bytes(stored.begin(), stored.begin() + kZolmarHeader.size()),
             Bytes(kZolmarHeader.begin(), kZolmarHeader.end()));
    QVERIFY2(lastText().contains(pick + QStringLiteral(" 形式として取り込み")), qPrintable(lastText()));
    // The two readings store different records: the csv one keeps the solution.
    QCOMPARE(stored == ZolmarCollection({puzzle.c_str()}), pick == "line");
  }

  // A collection that cannot be made is told with its name and the cause,
  // and nothing is left behind; a text that no format reads is told too.
  void importFailureIsTold_data() {
    QTest::addColumn<QString>("folder");  // "read-only", "sysfs" or "" (the text unreadable as problems)
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("sysfs") << "sysfs";
    QTest::newRow("no format reads it") << "";
  }
  void importFailureIsTold() {
    QFETCH(QString, folder);
    if (folder == "read-only" && geteuid() == 0) QSKIP("root writes into a read-only folder");
    std::string data = box_->work;
    if (folder == "read-only") {
      data = box_->root.File("locked");
      std::filesystem::create_directory(data);
      ::chmod(data.c_str(), 0555);
    }
    if (folder == "sysfs") data = "/sys";
    window_->SetDirectoryRecord(CMainDialog::PaneId::kData, data);
    window_->RefreshDataPane();
    ImportText("a.txt", folder.isEmpty() ? Bytes{'h', 'i', '\n'} : Lines({kUniqueGrid}));
    if (folder == "read-only") ::chmod(data.c_str(), 0755);
    const QString expected =
        folder.isEmpty()
            ? QString::fromStdString("ファイル( " + box_->work + "/a.txt )を読める公開形式がありません。")
            : QString::fromStdString("ファイル( " + data + "/a.zol )を作成できません。\n\n原因: アクセスが許可されていません。");
    QCOMPARE(lastText(), expected);
    QCOMPARE(services().messages.back().style, kMessageStopOk);
    QCOMPARE(services().beeps, 1);
    QVERIFY(!std::filesystem::exists(data + "/a.zol"));
  }

  // A directory entry has no such commands.
  void noMenuOnADirectory() {
    std::filesystem::create_directories(box_->work + "/sub");
    window_->RefreshDataPane();
    const auto rows = list()->findItems(QStringLiteral("[sub]"), Qt::MatchExactly);
    QVERIFY(!rows.isEmpty());
    list()->setFocus();
    list()->setCurrentItem(rows.front());
    QTest::keyClick(list(), Qt::Key_Menu);
    QVERIFY(!OpenMenu());
  }
};

QTEST_MAIN(MainWindowMenuTest)
#include "main_window_menu_test.moc"
