// The main window's collection list opens the collection window through its
// context menu: by the right button, the Menu key and Shift+F10, with the
// listed commands; the window's own controls stay as they were.
#include <QApplication>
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
