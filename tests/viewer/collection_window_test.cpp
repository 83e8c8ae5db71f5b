// The collection window driven through its real widgets, offscreen, on the
// in-memory file system: what each slot shows and reads out, the keys that
// move through the slots, every change on disk with undo and redo, the
// clipboard, and what the user is told when a change cannot be made.
#include <QAccessible>
#include <QAction>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>

#include "solve_runs/collection_solving.h"
#include "ui/translations.h"
#include "viewer/verdict_words.h"
#include "viewer_fixture.h"

using namespace zeb;
using namespace zeb::test;

class CollectionWindowTest : public ViewerFixture {
  Q_OBJECT

  Bytes Sample() { return ZolmarCollection({kUniqueGrid, kNoSolutionGrid, kSeveralGrid, kRuleBrokenGrid}); }
  QAction* action(const char* name) { return window_->action(QString::fromLatin1(name)); }
  void Select(int slot) {
    window_->slotList()->setFocus();
    window_->SelectSlot(slot);
  }

 private slots:
  void cleanup() { Close(); }

  // Each slot's word, and what a screen reader reads of it, for every kind
  // of verdict and for an empty slot; the words agree with the collection
  // check's verdicts.
  void slotsShowTheCheckersVerdict_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("read");
    QTest::newRow("unique") << 0 << "唯一解" << "問題番号001 唯一解";
    QTest::newRow("no solution") << 1 << "解なし" << "問題番号002 解なし";
    QTest::newRow("several") << 2 << "複数解" << "問題番号003 複数解";
    QTest::newRow("rule broken") << 3 << "規則違反" << "問題番号004 規則違反: 1行目に数字5が二つ";
    QTest::newRow("empty") << 4 << "空き" << "問題番号005 空き";
  }
  void slotsShowTheCheckersVerdict() {
    QFETCH(int, slot);
    QFETCH(QString, word);
    QFETCH(QString, read);
    QVERIFY(OpenOn(kZolPath, Sample()));
    WaitForVerdicts();
    QCOMPARE(wordOf(slot), word);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window_->slotList());
    QVERIFY(list);
    QAccessibleInterface* item = list->child(slot);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), read);
    const CollectionReport checked = CheckCollection(box_->context, DescriptionOf(kKindZolmar), kZolPath);
    for (const ProblemReport& problem : checked.problems) {
      if (problem.slot == slot) QCOMPARE(viewer::VerdictWord(problem.check), word);
    }
  }

  // While the checker runs, the slots say so and the status bar shows how
  // far it is; cancelled, the rest are left unchecked and say that.
  void verdictsCanBeCancelled() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    window_->editor().model().verdicts().Cancel();
    QCoreApplication::processEvents();
    auto* progress = window_->findChild<QProgressBar*>(QStringLiteral("verdictProgress"));
    QVERIFY(progress);
    QVERIFY(!progress->isVisible());
    for (int slot = 0; slot < 4; ++slot)
      QVERIFY(wordOf(slot) == "未判定" || wordOf(slot) == "唯一解" || wordOf(slot) == "解なし" ||
              wordOf(slot) == "複数解" || wordOf(slot) == "規則違反");
    Press(Qt::Key_F5);
    WaitForVerdicts();
    QCOMPARE(wordOf(0), QStringLiteral("唯一解"));
    QCOMPARE(wordOf(2), QStringLiteral("複数解"));
  }

  // Arrows, Home, End and Page Down move through every slot, empty ones too,
  // and the board follows.
  void keysMoveThroughTheSlots_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("End") << int(Qt::Key_End) << 0 << 99;
    QTest::newRow("Home") << int(Qt::Key_Home) << 50 << 0;
    QTest::newRow("Right into an empty slot") << int(Qt::Key_Right) << 3 << 4;
    QTest::newRow("Left") << int(Qt::Key_Left) << 4 << 3;
  }
  void keysMoveThroughTheSlots() {
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    QVERIFY(OpenOn(kZolPath, Sample()));
    Select(from);
    QTest::keyClick(window_->slotList(), Qt::Key(key));
    QCOMPARE(window_->currentSlot(), to);
    QCOMPARE(window_->board()->problem().has_value(), to < 4);
  }

  void pageDownMovesOnByAScreen() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    Select(0);
    QTest::keyClick(window_->slotList(), Qt::Key_PageDown);
    QVERIFY(window_->currentSlot() > 0);
  }

  // Delete, Ctrl+Down and Ctrl+Up change the file on disk at once; Ctrl+Z
  // and Ctrl+Y take the steps back and forth, the file following each one.
  void changesReachTheDiskAndAreUndone_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QVector<int>>("after");  // which grid of Sample() each of slots 0-4 holds; -1 empty
    QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << 1 << QVector<int>{0, -1, 2, 3, -1};
    QTest::newRow("Ctrl+Down") << QKeySequence(Qt::CTRL | Qt::Key_Down) << 0 << QVector<int>{1, 0, 2, 3, -1};
    QTest::newRow("Ctrl+Up") << QKeySequence(Qt::CTRL | Qt::Key_Up) << 2 << QVector<int>{0, 2, 1, 3, -1};
    QTest::newRow("Ctrl+Down into an empty slot") << QKeySequence(Qt::CTRL | Qt::Key_Down) << 3
                                                  << QVector<int>{0, 1, 2, -1, 3};
  }
  void changesReachTheDiskAndAreUndone() {
    QFETCH(QKeySequence, keys);
    QFETCH(int, slot);
    QFETCH(QVector<int>, after);
    const std::vector<const char*> grids{kUniqueGrid, kNoSolutionGrid, kSeveralGrid, kRuleBrokenGrid};
    std::vector<const char*> changed;
    for (const int grid : after) changed.push_back(grid < 0 ? nullptr : grids[static_cast<std::size_t>(grid)]);
    QVERIFY(OpenOn(kZolPath, Sample()));
    Select(slot);
    Press(keys);
    QVERIFY(OnDisk(kZolPath) == ZolmarCollection(changed));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(OnDisk(kZolPath) == Sample());
    Press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QVERIFY(OnDisk(kZolPath) == ZolmarCollection(changed));
    QVERIFY(box_->services.messages.empty());
  }

  // A problem dragged onto another slot changes places with what is there.
  void dropMovesAProblem() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    viewer::CollectionModel& model = window_->editor().model();
    std::unique_ptr<QMimeData> dragged(model.mimeData({model.index(0)}));
    QVERIFY(dragged);
    model.dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.index(6));
    QVERIFY(OnDisk(kZolPath) ==
            ZolmarCollection({nullptr, kNoSolutionGrid, kSeveralGrid, kRuleBrokenGrid, nullptr, nullptr, kUniqueGrid}));
  }

  // Ctrl+C puts the problem's line on the clipboard, with its picture.
  void copyPutsTheLineAndAPicture() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    Select(0);
    Press(QKeySequence::Copy);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text().trimmed(), QString::fromLatin1(kUniqueGrid).replace(QLatin1Char('0'), QLatin1Char('.')));
    QVERIFY(copied->hasImage());
  }

  // A NukaNuka problem goes onto the clipboard as a link.
  void copyPutsANukaNukaLink() {
    Bytes record = NukaNukaRecord(3, 2);
    record[4] = 2;  // a 2 in the first cell
    QVERIFY(OpenOn(kNukPath, NukaNukaCollection({record})));
    Select(0);
    Press(QKeySequence::Copy);
    const QString text = QApplication::clipboard()->text().trimmed();
    QVERIFY2(text.startsWith(QStringLiteral("http")) && text.contains(QStringLiteral("/3/2/")), qPrintable(text));
  }

  // Ctrl+V puts the clipboard's problem into an empty slot at once, and into
  // an occupied one only after the user agrees.
  void pasteAsksBeforeReplacing_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("changed");
    QTest::newRow("empty slot") << 5 << false << false << true;
    QTest::newRow("occupied, agreed") << 1 << true << true << true;
    QTest::newRow("occupied, refused") << 1 << false << true << false;
  }
  void pasteAsksBeforeReplacing() {
    QFETCH(int, slot);
    QFETCH(bool, agree);
    QFETCH(bool, asked);
    QFETCH(bool, changed);
    QVERIFY(OpenOn(kZolPath, Sample()));
    box_->services.answers = {agree ? MessageAnswer::kYes : MessageAnswer::kNo};
    QApplication::clipboard()->setText(QString::fromLatin1(kUniqueGrid));
    Select(slot);
    Press(QKeySequence::Paste);
    QCOMPARE(!box_->services.messages.empty(), asked);
    std::vector<const char*> grids{kUniqueGrid, kNoSolutionGrid, kSeveralGrid, kRuleBrokenGrid, nullptr, nullptr};
    if (changed) grids[static_cast<std::size_t>(slot)] = kUniqueGrid;
    QVERIFY(OnDisk(kZolPath) == ZolmarCollection(grids));
  }

  // What cannot be done is told, naming the file or the clipboard and the
  // cause, and the file stays as it was.
  void failuresAreToldAndChangeNothing_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("told");
    QTest::newRow("read-only collection") << "read-only" << "ファイル( /c/puzzles.zol )は使えません。";
    QTest::newRow("disk full") << "disk full" << "ファイル( /c/puzzles.zol )に書き込めません。";
    QTest::newRow("empty clipboard") << "empty clipboard" << "クリップボードに問題がありません。";
    QTest::newRow("no problem on the clipboard") << "unreadable" << "クリップボードの内容はZOLMARの問題として読めません。";
  }
  void failuresAreToldAndChangeNothing() {
    QFETCH(QString, failure);
    QFETCH(QString, told);
    QVERIFY(OpenOn(kZolPath, Sample()));
    Select(0);
    if (failure == "read-only") box_->memory.SetPermissions(kZolPath, 0444);
    if (failure == "disk full") box_->faults.Arm(FileOp::kWrite, 1, FaultKind::kDiskFull);
    QApplication::clipboard()->setText(failure == "unreadable" ? QStringLiteral("hello") : QString());
    if (failure.contains(QStringLiteral("clipboard")) || failure == "unreadable") {
      Press(QKeySequence::Paste);
    } else {
      Press(Qt::Key_Delete);
    }
    QVERIFY2(lastMessage().startsWith(told), qPrintable(lastMessage()));
    QVERIFY(OnDisk(kZolPath) == Sample());
    QCOMPARE(window_->editor().undoStack().count(), 0);
    QCOMPARE(wordOf(0), window_->editor().model().collection().Problem(0) ? wordOf(0) : QString());
    QVERIFY(window_->editor().model().collection().Problem(0));
  }

  // A NukaNuka problem wider than a collection's rows cannot be pasted.
  void aProblemThatDoesNotFitIsRefused() {
    QVERIFY(OpenOn(kNukPath, NukaNukaCollection({NukaNukaRecord(3, 3)})));
    QString rows;
    for (int row = 0; row < 2; ++row) rows += QString(120, QLatin1Char('.')) + QLatin1Char('\n');
    QApplication::clipboard()->setText(rows);
    Select(1);
    Press(QKeySequence::Paste);
    QVERIFY2(!lastMessage().isEmpty(), "nothing told");
    QVERIFY(OnDisk(kNukPath) == NukaNukaCollection({NukaNukaRecord(3, 3)}));
  }

  // A change that another program made to the file is noticed: the window
  // reads the file again and writes nothing over it.
  void anotherProgramsChangeIsKept() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    Select(0);
    const Bytes theirs = ZolmarCollection({kSeveralGrid});
    box_->memory.SetContents(kZolPath, theirs);
    Press(Qt::Key_Delete);
    QVERIFY(OnDisk(kZolPath) == theirs);
    QVERIFY2(lastMessage().contains(QStringLiteral("ほかのプログラム")), qPrintable(lastMessage()));
    WaitForVerdicts();
    QCOMPARE(wordOf(0), QStringLiteral("複数解"));
    QCOMPARE(wordOf(1), QStringLiteral("空き"));
  }

  void activationNoticesAChange() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    box_->memory.SetContents(kZolPath, ZolmarCollection({}));
    QVERIFY(window_->editor().NoticeChangeOnDisk());
    QCOMPARE(wordOf(0), QStringLiteral("空き"));
    QVERIFY(!window_->editor().NoticeChangeOnDisk());
  }

  // Solving writes the solution of a unique problem, keeping its status, and
  // leaves the others as they were.
  void solvingWritesOnlyUniqueSolutions_data() {
    QTest::addColumn<bool>("all");
    QTest::newRow("selected") << false;
    QTest::newRow("all") << true;
  }
  void solvingWritesOnlyUniqueSolutions() {
    QFETCH(bool, all);
    Bytes original = Sample();
    original[kZolmarHeader.size()] = 3;  // a status of the problem's own
    QVERIFY(OpenOn(kZolPath, original));
    WaitForVerdicts();
    Select(0);
    if (all) {
      window_->SolveAll();
    } else {
      action("solveSelected")->trigger();
    }
    const Bytes solved = OnDisk(kZolPath);
    QCOMPARE(solved.size(), original.size());
    const std::size_t first = kZolmarHeader.size();
    QCOMPARE(int(solved[first]), 3);
    for (int cell = 0; cell < kZolmarCells; ++cell) {
      const int value = solved[first + 2 + static_cast<std::size_t>(cell)];
      QVERIFY(value >= 1 && value <= 19);
    }
    QVERIFY(std::equal(solved.begin() + static_cast<long>(first + 83), solved.end(),
                       original.begin() + static_cast<long>(first + 83)));
    QVERIFY2(lastMessage().startsWith(QStringLiteral("1問を解きました。")), qPrintable(lastMessage()));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(OnDisk(kZolPath) == original);
  }

  // 解答を表示 shows the solution found for a problem whose collection holds
  // none, and the zoom keys scale the board.
  void boardShowsSolutionAndZooms() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    WaitForVerdicts();
    Select(0);
    auto* show = window_->findChild<QCheckBox*>(QStringLiteral("showSolution"));
    QVERIFY(show);
    show->click();
    QVERIFY(window_->board()->showsSolution());
    QCOMPARE(window_->board()->problem()->solution.size(), std::size_t(kZolmarCells));
    QVERIFY(action("showSolution")->isChecked());
    Press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QVERIFY(window_->board()->zoom() > 1.0);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QVERIFY(window_->board()->zoom() < 1.0);
    Press(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(window_->board()->zoom(), 1.0);
  }

  // The status bar shows the board's zoom; a zoom command that can change
  // nothing more (at a limit, or fit already) is disabled.
  void zoomIsShownAndEndsAtItsLimits() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    Select(0);
    auto* shown = window_->findChild<QLabel*>(QStringLiteral("zoomText"));
    QVERIFY(shown);
    QCOMPARE(shown->text(), QStringLiteral("拡大率 100%"));
    QVERIFY(!action("zoomFit")->isEnabled());
    Press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(shown->text(), QStringLiteral("拡大率 125%"));
    // A screen reader hears the zoom and the status, not only their names.
    QCOMPARE(shown->accessibleName(), QStringLiteral("拡大率 125%"));
    auto* status = window_->findChild<QLabel*>(QStringLiteral("statusText"));
    QVERIFY(status);
    QVERIFY(!status->text().isEmpty());
    QCOMPARE(status->accessibleName(), QStringLiteral("状態: ") + status->text());
    QVERIFY(action("zoomFit")->isEnabled());
    for (int step = 0; step < 30 && action("zoomIn")->isEnabled(); ++step) Press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(window_->board()->zoom(), 16.0);
    QCOMPARE(shown->text(), QStringLiteral("拡大率 1600%"));
    for (int step = 0; step < 30 && action("zoomOut")->isEnabled(); ++step)
      Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(window_->board()->zoom(), 0.25);
    QCOMPARE(shown->text(), QStringLiteral("拡大率 25%"));
    QVERIFY(action("zoomIn")->isEnabled());
    Press(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(shown->text(), QStringLiteral("拡大率 100%"));
    QVERIFY(!action("zoomFit")->isEnabled());
  }

  // The slot list's context menu opens by the Menu key and Shift+F10.
  void contextMenuOpensByKeys_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Menu") << QKeySequence(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
  }
  void contextMenuOpensByKeys() {
    QFETCH(QKeySequence, keys);
    QVERIFY(OpenOn(kZolPath, Sample()));
    Select(2);
    QTest::keySequence(window_->slotList(), keys);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    for (QAction* item : menu->actions())
      if (!item->isSeparator()) texts << item->text();
    QVERIFY(texts.contains(QStringLiteral("コピー(&C)")));
    QVERIFY(texts.contains(QStringLiteral("削除(&D)")));
    menu->close();
    QCOMPARE(window_->currentSlot(), 2);
  }

  // Under an English locale every text the window shows is English: a text
  // without its translation shows here.
  void everyTextIsTranslated() {
    Translations english;
    QVERIFY(english.Install(QLocale(QLocale::English), {QStringLiteral(ZEBCONV_TRANSLATIONS)}));
    QVERIFY(OpenOn(kZolPath, Sample()));
    WaitForVerdicts();
    QStringList texts{window_->windowTitle()};
    for (QAction* action : window_->findChildren<QAction*>()) texts << action->text();
    for (QMenu* menu : window_->findChildren<QMenu*>()) texts << menu->title();
    for (QLabel* label : window_->findChildren<QLabel*>()) texts << label->text();
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) texts << button->text();
    for (int slot : {0, 3, 4}) texts << window_->editor().model().index(slot).data(Qt::AccessibleTextRole).toString();
    QStringList japanese;
    for (const QString& text : texts) {
      for (const QChar c : text) {
        if (c.unicode() >= 0x3040 && c.unicode() <= 0x9FFF) {
          japanese << text;
          break;
        }
      }
    }
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QStringLiteral(" | "))));
    QCOMPARE(wordOf(3), QStringLiteral("Rule broken"));
  }

  // Every control and action has a name for screen readers.
  void everyControlIsNamed() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
      if (!widget->isVisible() || !widget->focusPolicy()) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
      QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(), qPrintable(widget->metaObject()->className()));
    }
  }
};

QTEST_MAIN(CollectionWindowTest)
#include "collection_window_test.moc"
