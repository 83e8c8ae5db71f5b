// Editing a problem on the collection window's board, driven by keys as a
// keeper types it, offscreen on the in-memory file system: the live verdict
// the board reads out, the cells it marks, undo and redo of each edit, the
// problem saved into its slot on disk, and the question when edits would be
// lost.
#include <QAccessible>
#include <QAction>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTimer>

#include "draw/solutions.h"
#include "ui/translations.h"

#include "viewer/verdict_words.h"
#include "viewer_fixture.h"

using namespace zeb;
using namespace zeb::test;

class BoardEditorTest : public ViewerFixture {
  Q_OBJECT

  viewer::BoardEditor& edit() { return window_->boardEditor(); }
  QAction* action(const char* name) { return window_->action(QString::fromLatin1(name)); }
  // Presses `key` (one that types nothing) on the board.
  void Key(Qt::Key key) { QTest::keyClick(window_->board(), key, Qt::NoModifier); }
  void Type(char c) { QTest::keyClicks(window_->board(), QString(QChar::fromLatin1(c))); }
  // The verdict of what the board holds now, as a screen reader reads it.
  QString Reading() {
    edit().WaitForVerdict();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window_->board());
    return board ? board->text(QAccessible::Description) : QString();
  }
  // Types `rows` cell by cell from the top left: a character a cell ('-'
  // leaves it as it is), the cursor moved on with the arrows.
  void TypeBoard(const std::vector<std::string>& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (std::size_t column = 0; column < rows[row].size(); ++column) {
        if (rows[row][column] != '-') Type(rows[row][column]);
        if (column + 1 < rows[row].size()) Key(Qt::Key_Right);
      }
      Key(Qt::Key_Home);
      Key(Qt::Key_Down);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) Key(Qt::Key_Up);
  }
  void StartOn(int slot) {
    window_->slotList()->setFocus();
    window_->SelectSlot(slot);
    QTest::keyClick(window_->slotList(), Qt::Key_Return);
    QVERIFY(edit().editing());
    QCOMPARE(edit().slot(), slot);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window_->board()));
  }
  static std::vector<std::string> Rows(const char* grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < 9; ++row) {
      std::string line(grid + 9 * row, 9);
      for (char& c : line)
        if (c == '0') c = '-';
      rows.push_back(line);
    }
    return rows;
  }

 private slots:
  void cleanup() { Close(); }

  // A whole ZOLMAR problem typed into an empty slot: an empty board has
  // several solutions, with the cells where two differ marked; the typed
  // problem is unique; Ctrl+S puts it on disk; Ctrl+Z takes every given back
  // one by one, and Ctrl+Y brings them back to what was saved.
  void aZolmarProblemTypedByKeysReachesTheFile() {
    QVERIFY(OpenOn(kZolPath, ZolmarCollection({kSeveralGrid})));
    StartOn(1);
    QVERIFY2(Reading().startsWith(QStringLiteral("複数解")), qPrintable(Reading()));
    QVERIFY(!window_->board()->markedCells().empty());
    TypeBoard(Rows(kUniqueGrid));
    QVERIFY2(Reading().startsWith(QStringLiteral("唯一解")), qPrintable(Reading()));
    QVERIFY(Reading().contains(QStringLiteral("未保存")));
    QVERIFY(window_->board()->markedCells().empty());

    Press(QKeySequence::Save);
    QVERIFY(!edit().modified());
    QCOMPARE(OnDisk(kZolPath), ZolmarCollection({kSeveralGrid, kUniqueGrid}));

    const int givens = edit().undoStack().count();
    QCOMPARE(givens, 32);
    for (int step = 0; step < givens; ++step) Press(QKeySequence::Undo);
    QCOMPARE(edit().problem().cells, std::vector<std::uint8_t>(81, 0));
    QVERIFY2(Reading().startsWith(QStringLiteral("複数解")), qPrintable(Reading()));
    QVERIFY(Reading().contains(QStringLiteral("印のマス")));
    for (int step = 0; step < givens; ++step) Press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QVERIFY2(Reading().startsWith(QStringLiteral("唯一解")), qPrintable(Reading()));
    QVERIFY(!edit().modified());
  }

  // A digit beside the same digit breaks a rule: both cells are marked;
  // Delete takes it away again, as one more step.
  void aDigitTwiceIsMarkedAndDeleteClearsIt() {
    QVERIFY(OpenOn(kZolPath, ZolmarCollection({kUniqueGrid})));
    StartOn(0);
    QVERIFY(Reading().startsWith(QStringLiteral("唯一解")));
    Type('3');  // row 1 holds a 3 in column 3 already
    QVERIFY2(Reading().startsWith(QStringLiteral("規則違反")), qPrintable(Reading()));
    QCOMPARE(window_->board()->markedCells(), (std::vector<int>{0, 2}));
    Key(Qt::Key_Delete);
    QVERIFY(Reading().startsWith(QStringLiteral("唯一解")));
    QCOMPARE(edit().problem().cells[0], 0);
    QCOMPARE(edit().undoStack().count(), 2);
    Press(QKeySequence::Undo);
    QVERIFY(Reading().startsWith(QStringLiteral("規則違反")));
  }

  // A new wall puzzle in an empty slot, of the size set in the boxes: a 2
  // with two ways to grow is several, with both cells marked; a second
  // number typed within a second makes one number of two digits; W and .
  // mark walls and dots.
  void aWallPuzzleTypedByKeysReachesTheFile() {
    QVERIFY(OpenOn(kNukPath, NukaNukaCollection({NukaNukaRecord(2, 2, 0)})));
    auto* width = window_->findChild<QSpinBox*>(QStringLiteral("boardWidth"));
    auto* height = window_->findChild<QSpinBox*>(QStringLiteral("boardHeight"));
    QVERIFY(width && height);
    width->setValue(3);
    height->setValue(2);
    StartOn(1);
    QCOMPARE(edit().problem().width, 3);
    QCOMPARE(edit().problem().height, 2);
    TypeBoard({"-2-", "---"});
    QVERIFY2(Reading().startsWith(QStringLiteral("複数解")), qPrintable(Reading()));
    QCOMPARE(window_->board()->markedCells(), (std::vector<int>{0, 2}));
    QVERIFY(Reading().contains(QStringLiteral("1行1列")));
    // The 2 moved into the corner grows one way only; the marks agree with
    // the solution.
    Key(Qt::Key_Right);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Left);
    Type('2');
    QVERIFY2(Reading().startsWith(QStringLiteral("唯一解")), qPrintable(Reading()));
    QVERIFY(window_->board()->markedCells().empty());
    Key(Qt::Key_Right);
    Type('.');
    Key(Qt::Key_Right);
    Type('w');
    QVERIFY2(Reading().startsWith(QStringLiteral("唯一解")), qPrintable(Reading()));
    Press(QKeySequence::Save);
    const Bytes saved = {1, 0, 3, 2, 2, 100, 200, 0, 0, 0};
    QCOMPARE(OnDisk(kNukPath), NukaNukaCollection({NukaNukaRecord(2, 2, 0), saved}));

    // Two digits within a second are one number, and one step.
    Key(Qt::Key_Down);
    const int steps = edit().undoStack().count();
    Type('1');
    Type('2');
    QCOMPARE(edit().problem().cells[5], 12);
    QCOMPARE(edit().undoStack().count(), steps + 1);
    QVERIFY(!Reading().startsWith(QStringLiteral("唯一解")));
    Press(QKeySequence::Undo);
    QCOMPARE(edit().problem().cells[5], 0);
  }

  // The board's size set by keys while editing is one step, taken back by undo.
  void theBoardsSizeIsAnEdit() {
    QVERIFY(OpenOn(kNukPath, NukaNukaCollection({NukaNukaRecord(3, 2, 0)})));
    StartOn(0);
    auto* width = window_->findChild<QSpinBox*>(QStringLiteral("boardWidth"));
    width->setFocus();
    QTest::keyClick(width, Qt::Key_Up);
    QCOMPARE(edit().problem().width, 4);
    QCOMPARE(edit().problem().cells.size(), std::size_t(8));
    window_->board()->setFocus();
    Press(QKeySequence::Undo);
    QCOMPARE(edit().problem().width, 3);
    QCOMPARE(width->value(), 3);
  }

  // Esc with edits not saved asks; No drops them and leaves the file as it was,
  // Yes saves them. Closing the window asks too.
  void editsNotSavedAreAskedFor() {
    const Bytes before = ZolmarCollection({kUniqueGrid});
    QVERIFY(OpenOn(kZolPath, before));
    StartOn(0);
    Key(Qt::Key_Right);
    Type('4');
    box_->services.answers.push_back(MessageAnswer::kNo);
    Key(Qt::Key_Escape);
    QVERIFY(!edit().editing());
    QVERIFY(lastMessage().contains(QStringLiteral("問題番号001の変更を保存しますか")));
    QCOMPARE(OnDisk(kZolPath), before);

    StartOn(0);
    Key(Qt::Key_Right);
    Type('4');
    box_->services.answers.push_back(MessageAnswer::kYes);
    window_->close();
    Bytes after = before;
    after[16 + 2 + 1] = 4;
    QCOMPARE(OnDisk(kZolPath), after);
  }

  // The questions and refusals of editing and making are texts of their own
  // with the slot's name as an argument, so that they can be translated.
  void theQuestionsSpeakTheUsersLanguage() {
    Translations english;
    QVERIFY(english.Install(QLocale(QStringLiteral("en_US")), {ZEBCONV_TRANSLATIONS}));
    QVERIFY(OpenOn(kZolPath, ZolmarCollection({kUniqueGrid})));
    StartOn(0);
    Key(Qt::Key_Right);
    Type('4');
    box_->services.answers.push_back(MessageAnswer::kNo);
    Key(Qt::Key_Escape);
    QCOMPARE(lastMessage(), QStringLiteral("Save the changes to Problem 001?"));
    QVERIFY(!window_->MakeProblem());
    QCOMPARE(lastMessage(), QStringLiteral("Problem 001 already holds a problem. New problems are made in empty slots."));
    Close();
  }

  // 新しい問題を作る puts a problem with exactly one solution into the
  // selected empty slot, as one undo step; a slot with a problem is refused.
  void aMadeProblemGoesIntoTheEmptySlot_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("ZOLMAR") << QString::fromLatin1(kZolPath);
    QTest::newRow("NukaNuka") << QString::fromLatin1(kNukPath);
  }
  void aMadeProblemGoesIntoTheEmptySlot() {
    QFETCH(QString, path);
    const std::string file = path.toStdString();
    const bool zolmar = file == kZolPath;
    const Bytes before = zolmar ? ZolmarCollection({kUniqueGrid}) : NukaNukaCollection({NukaNukaRecord(2, 2, 0)});
    QVERIFY(OpenOn(file, before));
    if (!zolmar) {
      window_->findChild<QSpinBox*>(QStringLiteral("boardWidth"))->setValue(7);
      window_->findChild<QSpinBox*>(QStringLiteral("boardHeight"))->setValue(5);
    }
    window_->SelectSlot(0);
    QVERIFY(!window_->MakeProblem());
    QVERIFY(lastMessage().contains(QStringLiteral("問題番号001には問題があります")));
    window_->SelectSlot(1);
    action("makeProblem")->trigger();
    const Bytes after = OnDisk(file);
    QVERIFY(after != before);
    const std::vector<GridProblem>& problems = window_->editor().keeper().collection().problems();
    QCOMPARE(problems.size(), std::size_t(2));
    std::vector<std::uint8_t> solved;
    QCOMPARE(draw::CheckProblem(problems[1], solved).verdict, CheckVerdict::kUnique);
    if (!zolmar) QCOMPARE(problems[1].width * 10 + problems[1].height, 75);
    Press(QKeySequence::Undo);
    QCOMPARE(OnDisk(file), before);
  }

  // 中止 in the progress dialog stops a making that takes long; nothing is written.
  void cancellingTheMakingWritesNothing() {
    const Bytes before = NukaNukaCollection({});
    QVERIFY(OpenOn(kNukPath, before));
    window_->findChild<QSpinBox*>(QStringLiteral("boardWidth"))->setValue(80);
    window_->findChild<QSpinBox*>(QStringLiteral("boardHeight"))->setValue(80);
    window_->SelectSlot(0);
    QTimer::singleShot(100, window_.get(), [this] {
      auto* progress = window_->findChild<QProgressDialog*>(QStringLiteral("makeProgress"));
      if (progress) progress->cancel();
    });
    QVERIFY(!window_->MakeProblem());
    QCOMPARE(OnDisk(kNukPath), before);
  }

  // A click on a cell puts the cursor there.
  void aClickMovesTheCursor() {
    QVERIFY(OpenOn(kZolPath, ZolmarCollection({kUniqueGrid})));
    StartOn(0);
    const QPoint middle = window_->board()->CellRect(2 * 9 + 4).center().toPoint();
    QTest::mouseClick(window_->board()->widget(), Qt::LeftButton, {}, middle);
    QCOMPARE(edit().cursor(), 2 * 9 + 4);
    QCOMPARE(window_->board()->cursorCell(), 2 * 9 + 4);
  }
};

QTEST_MAIN(BoardEditorTest)
#include "board_editor_test.moc"
