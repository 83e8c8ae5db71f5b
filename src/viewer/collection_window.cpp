/*
 * Shows a collection as a list of slots beside a board and turns menus, keys and clicks into
 * changes to it. The window has two modes, told apart by boardEditor_->editing(): normally the
 * board shows the current slot of the keeper's collection, and while editing it shows the board
 * editor's own copy. StartEditing and EndEditing switch the mode together with the active undo
 * stack, and SaveEdit carries the edited copy into the collection as a record. Signals from the
 * model and the two editors lead back to ShowSlot or ShowEdit, which redraw the board.
 */
#include "viewer/collection_window.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "kinds/kinds.h"
#include "kinds/make/kinds_make.h"
#include "make/problem_maker.h"
#include "platform/paths.h"
#include "platform/shift_jis.h"
#include "ui/command_messages.h"
#include "ui/message_text.h"
#include "viewer/slot_name.h"
#include "viewer/slot_text.h"
#include "ui/file_names.h"
#include "ui/pane_menus.h"
#include "viewer/verdict_words.h"

namespace zeb::viewer {
namespace {

// Room for a thumbnail and two lines of text under it.
constexpr QSize kSlotCell(CollectionModel::kThumbnailSide + 24, CollectionModel::kThumbnailSide + 44);

// A new wall puzzle's board, until the keeper sets another.
constexpr int kNewBoardSide = 10;
// How long the last verdict stays shown while the next one is searched for.
constexpr int kJudgingShownAfterMs = 100;
// The marked cells a screen reader hears, at most.
constexpr int kCellsTold = 12;

// Cells are numbered row by row from 0, while people count from 1: cell 13 on a board 10 wide is
// row 13 / 10 + 1 = 2, column 13 % 10 + 1 = 4.
QString CellName(int cell, int width) { return QCoreApplication::translate("CollectionWindow", "%1行%2列").arg(cell / width + 1).arg(cell % width + 1); }

}  // namespace

// The order matters here: the widgets come first, then the actions that connect to them, then the
// menus and the status bar that look the actions up, and the remaining connections last. The
// collection itself is read only in Open. The settings path is moved into the editor, but the path
// is not, because the title below still needs it.
CollectionWindow::CollectionWindow(RunContext& context, const KindDescription& format,
                                   std::string settingsPath, std::string path, QWidget* parent)
    : QMainWindow(parent),
      editor_(std::make_unique<CollectionEditor>(context, format, std::move(settingsPath), path)),
      boardEditor_(std::make_unique<BoardEditor>()) {
  setObjectName(QStringLiteral("collectionWindow"));
  const QString name = DisplayName(std::string(BaseName(path)));
  setWindowTitle(name + QCoreApplication::translate("CollectionWindow", " - 問題集"));
  setAccessibleName(windowTitle());

  slotList_ = new QListView;
  slotList_->setObjectName(QStringLiteral("collection"));
  slotList_->setAccessibleName(QCoreApplication::translate("CollectionWindow", "問題の一覧"));
  // Setting the model also gives the view its selection model, which the currentChanged connection
  // further down relies on.
  slotList_->setModel(&editor_->model());
  slotList_->setViewMode(QListView::IconMode);
  slotList_->setIconSize(QSize(CollectionModel::kThumbnailSide, CollectionModel::kThumbnailSide));
  slotList_->setGridSize(kSlotCell);
  slotList_->setResizeMode(QListView::Adjust);
  slotList_->setMovement(QListView::Static);
  slotList_->setWordWrap(true);
  slotList_->setSelectionMode(QAbstractItemView::SingleSelection);
  slotList_->setDragDropMode(QAbstractItemView::DragDrop);
  slotList_->setDefaultDropAction(Qt::MoveAction);
  slotList_->setDropIndicatorShown(true);
  slotList_->setContextMenuPolicy(Qt::CustomContextMenu);
  // This window sees the keys of the list, and below those of the board, before the widgets do;
  // eventFilter decides which of them it takes.
  slotList_->installEventFilter(this);

  board_ = new BoardView;
  board_->setObjectName(QStringLiteral("board"));
  showSolution_ = new QCheckBox(QCoreApplication::translate("CollectionWindow", "解答を表示(&A)"));
  showSolution_->setObjectName(QStringLiteral("showSolution"));
  showSolution_->setAccessibleName(QCoreApplication::translate("CollectionWindow", "解答を表示"));
  board_->installEventFilter(this);
  verdictLine_ = new QLabel;
  verdictLine_->setObjectName(QStringLiteral("editVerdict"));
  verdictLine_->setAccessibleName(QCoreApplication::translate("CollectionWindow", "判定"));
  verdictLine_->setWordWrap(true);
  verdictLine_->hide();
  // The board's size: of the problem being edited, or of a new one.
  sizeBoxes_ = new QWidget;
  auto* sizes = new QHBoxLayout(sizeBoxes_);
  sizes->setContentsMargins(0, 0, 0, 0);
  const auto addSide = [&](const QString& label, const QString& name, const QString& spoken) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    box->setRange(BoardEditor::kLeastSide, BoardEditor::kMostSide);
    // Set before valueChanged is connected, so the starting value does not reach the handler while
    // width_ and height_ are still being made.
    box->setValue(kNewBoardSide);
    auto* caption = new QLabel(label);
    caption->setBuddy(box);
    sizes->addWidget(caption);
    sizes->addWidget(box);
    // Outside editing a new value changes nothing at once; it waits in the box until StartEditing
    // or MakeProblem reads it for an empty slot.
    connect(box, &QSpinBox::valueChanged, this, [this] {
      if (boardEditor_->editing()) boardEditor_->Resize(width_->value(), height_->value());
    });
    return box;
  };
  width_ = addSide(QCoreApplication::translate("CollectionWindow", "幅(&W)"), QStringLiteral("boardWidth"), QCoreApplication::translate("CollectionWindow", "盤の幅"));
  height_ = addSide(QCoreApplication::translate("CollectionWindow", "高さ(&H)"), QStringLiteral("boardHeight"), QCoreApplication::translate("CollectionWindow", "盤の高さ"));
  sizes->addStretch(1);
  // Kinds with a fixed side have no size to choose, so the boxes stay hidden for them.
  sizeBoxes_->setVisible(format.grid.fixedSide == 0);
  auto* right = new QWidget;
  auto* column = new QVBoxLayout(right);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(board_, 1);
  column->addWidget(verdictLine_);
  column->addWidget(sizeBoxes_);
  column->addWidget(showSolution_);
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(slotList_);
  splitter->addWidget(right);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  // Must run before the next two calls: they fetch actions by name with at(), which throws if the
  // name is not there yet.
  BuildActions();
  BuildMenus();
  BuildStatusBar();

  connect(slotList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    // Another slot chosen ends the editing of this one (none chosen, as
    // while the list is made anew, does not).
    if (boardEditor_->editing() && currentSlot() >= 0 && currentSlot() != boardEditor_->slot() && !EndEditing()) {
      SelectSlot(boardEditor_->slot());
      return;
    }
    ShowSlot();
  });
  connect(slotList_, &QAbstractItemView::doubleClicked, this, [this] { StartEditing(); });
  connect(board_, &BoardView::CellPressed, this, [this](int column, int row) {
    // Outside editing, a press on the board does nothing.
    if (!boardEditor_->editing()) return;
    boardEditor_->SetCursor(column, row);
    board_->setFocus();
  });
  connect(boardEditor_.get(), &BoardEditor::Changed, this, &CollectionWindow::ShowEdit);
  connect(boardEditor_.get(), &BoardEditor::VerdictChanged, this, [this] {
    ShowEdit();
    // Redraws now and, if a search is running, once more after the delay. With this window as the
    // context object, a timer still waiting is dropped when the window is destroyed.
    if (boardEditor_->judging()) QTimer::singleShot(kJudgingShownAfterMs, this, &CollectionWindow::ShowEdit);
  });
  connect(slotList_, &QWidget::customContextMenuRequested, this, &CollectionWindow::ShowContextMenu);
  // The check box and the menu action mirror each other. This does not loop, because setChecked
  // emits nothing when the state is already the same.
  connect(showSolution_, &QCheckBox::toggled, actions_[QStringLiteral("showSolution")], &QAction::setChecked);
  connect(actions_[QStringLiteral("showSolution")], &QAction::toggled, showSolution_, &QCheckBox::setChecked);
  connect(showSolution_, &QCheckBox::toggled, this, &CollectionWindow::ShowSlot);
  CollectionModel& model = editor_->model();
  connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
    const int slot = currentSlot();
    // The change may cover a range of rows, and the board is redrawn only when the current slot is
    // among them. Without a current slot the value is -1, which lies below any row.
    if (slot >= from.row() && slot <= to.row()) ShowSlot();
  });
  connect(&model.verdicts(), &VerdictRun::Progress, this, &CollectionWindow::ShowProgress);
  connect(&model.verdicts(), &VerdictRun::Finished, this, [this] { ShowProgress(0, 0); });
  // A negative slot leaves the selection alone. ShowSlot is still called after selecting, because
  // choosing the slot that is already current raises no currentChanged and the board would keep
  // its old content.
  connect(editor_.get(), &CollectionEditor::Changed, this, [this](int slot) {
    if (slot >= 0) SelectSlot(slot);
    ShowSlot();
  });
  resize(960, 640);
}

CollectionWindow::~CollectionWindow() = default;

// On false nothing has been selected and no watcher made; OpenCollectionWindow then throws the
// window away.
bool CollectionWindow::Open() {
  if (!editor_->Open()) return false;
  SelectSlot(0);
  // Another program's change is noticed as it happens where the system tells
  // of it, and in any case when the window is activated again.
  const QString path = QFile::decodeName(QByteArray::fromStdString(editor_->keeper().path()));
  auto* watcher = new QFileSystemWatcher(this);
  watcher->addPath(path);
  connect(watcher, &QFileSystemWatcher::fileChanged, this, [this, watcher, path] {
    editor_->NoticeChangeOnDisk();
    // A file replaced by a rename is a new file to watch.
    if (!watcher->files().contains(path)) watcher->addPath(path);
  });
  return true;
}

// Files the action under its name in actions_, the table through which the menus, the toolbar and
// the status updates find it. A name used twice would replace the earlier entry.
QAction* CollectionWindow::AddAction(const QString& name, const QString& text, const QKeySequence& keys) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  if (!keys.isEmpty()) action->setShortcut(keys);
  addAction(action);  // its keys work wherever the focus is in the window
  actions_[name] = action;
  return action;
}

// Disables the commands as well as hiding them, and turns off drag and drop, which would otherwise
// remain a way to change the list. The names must match those given in BuildActions, since at()
// throws for an unknown one. Each call adds the suffix to the title again, so call it once per
// window.
void CollectionWindow::SetReadOnly() {
  editor_->SetReadOnly(true);
  for (const char* name : {"undo", "redo", "paste", "delete", "moveUp", "moveDown", "solveSelected", "solveAll",
                           "print", "saveImages", "exportFormat"}) {
    QAction* shown = actions_.at(QString::fromLatin1(name));
    shown->setEnabled(false);
    shown->setVisible(false);
  }
  slotList_->setDragDropMode(QAbstractItemView::NoDragDrop);
  setWindowTitle(windowTitle() + QCoreApplication::translate("CollectionWindow", " (読み取り専用)"));
  setAccessibleName(windowTitle());
}

// Unlike the at() lookups within the class, an unknown name is not an error here and gives
// nullptr.
QAction* CollectionWindow::action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

void CollectionWindow::BuildActions() {
  // Undo and redo take back the collection's changes, and while a problem is
  // edited, its edits.
  undoGroup_ = new QUndoGroup(this);
  undoGroup_->addStack(&editor_->undoStack());
  undoGroup_->addStack(&boardEditor_->undoStack());
  // The two undo actions below follow whichever stack is active, so StartEditing and EndEditing
  // need only change the active stack; the actions and their shortcuts stay the same.
  undoGroup_->setActiveStack(&editor_->undoStack());
  QUndoGroup& undo = *undoGroup_;
  QAction* undoAction = undo.createUndoAction(this, QCoreApplication::translate("CollectionWindow", "元に戻す(&U)"));
  undoAction->setObjectName(QStringLiteral("undo"));
  undoAction->setShortcut(QKeySequence::Undo);
  addAction(undoAction);
  // The group makes this action itself, so what AddAction does for the others, the name, the keys
  // and the entry in actions_, is done by hand here and for redo.
  actions_[QStringLiteral("undo")] = undoAction;
  QAction* redoAction = undo.createRedoAction(this, QCoreApplication::translate("CollectionWindow", "やり直し(&R)"));
  redoAction->setObjectName(QStringLiteral("redo"));
  // Ctrl+Y, and the desktop's own redo keys where they differ.
  QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
  // Ctrl+Y goes in first because a menu shows the first of several shortcuts; the check keeps it
  // from being listed twice where the platform already uses it.
  for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Redo))
    if (!redoKeys.contains(keys)) redoKeys << keys;
  redoAction->setShortcuts(redoKeys);
  addAction(redoAction);
  actions_[QStringLiteral("redo")] = redoAction;

  connect(AddAction(QStringLiteral("copy"), QCoreApplication::translate("CollectionWindow", "コピー(&C)"), QKeySequence::Copy),
          &QAction::triggered, this, &CollectionWindow::CopySlot);
  connect(AddAction(QStringLiteral("paste"), QCoreApplication::translate("CollectionWindow", "貼り付け(&P)"), QKeySequence::Paste),
          &QAction::triggered, this, &CollectionWindow::PasteSlot);
  // The key works across the whole window, which is why eventFilter has to claim Delete for the
  // board while a problem is being edited.
  connect(AddAction(QStringLiteral("delete"), QCoreApplication::translate("CollectionWindow", "削除(&D)"), QKeySequence::Delete),
          &QAction::triggered, this, &CollectionWindow::DeleteSlot);
  connect(AddAction(QStringLiteral("moveUp"), QCoreApplication::translate("CollectionWindow", "前へ移動(&B)"), QKeySequence(Qt::CTRL | Qt::Key_Up)),
          &QAction::triggered, this, [this] { MoveSlot(-1); });
  connect(AddAction(QStringLiteral("moveDown"), QCoreApplication::translate("CollectionWindow", "後へ移動(&N)"),
                    QKeySequence(Qt::CTRL | Qt::Key_Down)),
          &QAction::triggered, this, [this] { MoveSlot(1); });
  connect(AddAction(QStringLiteral("solveSelected"), QCoreApplication::translate("CollectionWindow", "選んだ問題を解く(&S)"), {}),
          &QAction::triggered, this, &CollectionWindow::SolveSelected);
  connect(AddAction(QStringLiteral("solveAll"), QCoreApplication::translate("CollectionWindow", "すべて解く(&A)"), {}), &QAction::triggered,
          this, &CollectionWindow::SolveAll);
  connect(AddAction(QStringLiteral("checkAgain"), QCoreApplication::translate("CollectionWindow", "再検査(&C)"), QKeySequence(Qt::Key_F5)),
          &QAction::triggered, this, &CollectionWindow::CheckAgain);
  // Connected straight to the verdict run, like the button in the status bar, so both stop the
  // same search.
  connect(AddAction(QStringLiteral("cancelVerdicts"), QCoreApplication::translate("CollectionWindow", "判定を中止(&T)"), {}), &QAction::triggered,
          &editor_->model().verdicts(), &VerdictRun::Cancel);
  // No handler is connected here: the constructor ties this action to the check box, and the check
  // box redraws the slot.
  QAction* solution = AddAction(QStringLiteral("showSolution"), QCoreApplication::translate("CollectionWindow", "解答を表示(&A)"), {});
  solution->setCheckable(true);
  connect(AddAction(QStringLiteral("zoomIn"), QCoreApplication::translate("CollectionWindow", "拡大(&I)"), QKeySequence::ZoomIn),
          &QAction::triggered, board_, &BoardView::ZoomIn);
  // Ctrl+plus also where plus is shifted, on Ctrl+=.
  QList<QKeySequence> zoomKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
    if (!zoomKeys.contains(keys)) zoomKeys << keys;
  // Replaces the shortcut that AddAction set, so the list has to contain the platform's own zoom
  // keys too.
  actions_[QStringLiteral("zoomIn")]->setShortcuts(zoomKeys);
  connect(AddAction(QStringLiteral("zoomOut"), QCoreApplication::translate("CollectionWindow", "縮小(&O)"), QKeySequence::ZoomOut),
          &QAction::triggered, board_, &BoardView::ZoomOut);
  connect(AddAction(QStringLiteral("zoomFit"), QCoreApplication::translate("CollectionWindow", "全体を表示(&F)"), QKeySequence(Qt::CTRL | Qt::Key_0)),
          &QAction::triggered, board_, &BoardView::ZoomToFit);
  connect(AddAction(QStringLiteral("print"), QCoreApplication::translate("CollectionWindow", "印刷(&P)..."), QKeySequence::Print),
          &QAction::triggered, this, &CollectionWindow::Print);
  connect(AddAction(QStringLiteral("saveImages"), QCoreApplication::translate("CollectionWindow", "画像として保存(&I)..."), {}), &QAction::triggered,
          this, &CollectionWindow::SaveImages);
  connect(AddAction(QStringLiteral("exportFormat"), QCoreApplication::translate("CollectionWindow", "形式を選んで書き出す(&E)..."), {}),
          &QAction::triggered, this, &CollectionWindow::ExportFormat);
  connect(AddAction(QStringLiteral("edit"), QCoreApplication::translate("CollectionWindow", "問題を編集(&E)"), {}), &QAction::triggered, this,
          [this] { StartEditing(); });
  connect(AddAction(QStringLiteral("save"), QCoreApplication::translate("CollectionWindow", "保存(&S)"), QKeySequence::Save), &QAction::triggered, this,
          [this] { SaveEdit(); });
  connect(AddAction(QStringLiteral("makeProblem"), QCoreApplication::translate("CollectionWindow", "新しい問題を作る(&M)"), {}), &QAction::triggered,
          this, [this] { MakeProblem(); });
  connect(AddAction(QStringLiteral("endEdit"), QCoreApplication::translate("CollectionWindow", "編集を終える(&Q)"), {}), &QAction::triggered, this,
          [this] { EndEditing(); });
  // Goes through closeEvent, so unsaved edits are asked about here as well.
  connect(AddAction(QStringLiteral("close"), QCoreApplication::translate("CollectionWindow", "閉じる(&X)"), QKeySequence::Close),
          &QAction::triggered, this, &QWidget::close);
}

void CollectionWindow::BuildMenus() {
  // An entry without characters becomes a separator; any other must be a name from BuildActions,
  // or at() throws.
  const auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (*name == 0) {
        menu->addSeparator();
      } else {
        menu->addAction(actions_.at(QString::fromLatin1(name)));
      }
    }
  };
  QMenu* file = menuBar()->addMenu(QCoreApplication::translate("CollectionWindow", "ファイル(&F)"));
  add(file, {"save", "", "print", "saveImages", "exportFormat", "", "close"});
  QMenu* edit = menuBar()->addMenu(QCoreApplication::translate("CollectionWindow", "編集(&E)"));
  add(edit, {"undo", "redo", "", "copy", "paste", "delete", "", "moveUp", "moveDown"});
  QMenu* problems = menuBar()->addMenu(QCoreApplication::translate("CollectionWindow", "問題(&P)"));
  add(problems, {"edit", "endEdit", "makeProblem", "", "solveSelected", "solveAll", "", "checkAgain", "cancelVerdicts"});
  QMenu* view = menuBar()->addMenu(QCoreApplication::translate("CollectionWindow", "表示(&V)"));
  add(view, {"showSolution", "", "zoomIn", "zoomOut", "zoomFit"});

  QToolBar* tools = addToolBar(QCoreApplication::translate("CollectionWindow", "道具"));
  tools->setObjectName(QStringLiteral("tools"));
  tools->setAccessibleName(QCoreApplication::translate("CollectionWindow", "道具"));
  for (const char* name : {"undo", "redo", "copy", "paste", "delete", "solveSelected", "checkAgain", "print"})
    tools->addAction(actions_.at(QString::fromLatin1(name)));
  // The bar's own button for the actions that do not fit is a checkable tool
  // button without a text; a screen reader would read a nameless check box.
  if (auto* more = tools->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(QCoreApplication::translate("CollectionWindow", "その他の道具"));

  // One menu is made and reused for every slot. It holds the same action objects as the menu bar,
  // so enabling or hiding an action shows in both places.
  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName(QStringLiteral("slotMenu"));
  add(contextMenu_, {"edit", "makeProblem", "", "copy", "paste", "delete", "", "moveUp", "moveDown", "", "solveSelected",
                     "showSolution", "", "saveImages"});
}

void CollectionWindow::BuildStatusBar() {
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("statusText"));
  progress_ = new QProgressBar;
  progress_->setObjectName(QStringLiteral("verdictProgress"));
  progress_->setAccessibleName(QCoreApplication::translate("CollectionWindow", "判定の進み具合"));
  progress_->setMaximumWidth(200);
  cancel_ = new QPushButton(QCoreApplication::translate("CollectionWindow", "中止"));
  cancel_->setObjectName(QStringLiteral("cancelVerdicts"));
  cancel_->setAccessibleName(QCoreApplication::translate("CollectionWindow", "判定を中止"));
  connect(cancel_, &QPushButton::clicked, &editor_->model().verdicts(), &VerdictRun::Cancel);
  zoom_ = new QLabel;
  zoom_->setObjectName(QStringLiteral("zoomText"));
  connect(board_, &BoardView::ZoomChanged, this, &CollectionWindow::ShowZoom);
  statusBar()->addWidget(status_, 1);
  statusBar()->addPermanentWidget(progress_);
  statusBar()->addPermanentWidget(cancel_);
  statusBar()->addPermanentWidget(zoom_);
  // Sets the idle state, with the bar and the button hidden. Like ShowZoom below, it also enables
  // or disables actions, so BuildActions must have run before.
  ShowProgress(0, 0);
  ShowZoom(board_->zoom());
}

// A zoom of 1.25 is shown as 125%. At exactly 1.0 the command to show the whole board has nothing
// left to do and is disabled.
void CollectionWindow::ShowZoom(double zoom) {
  zoom_->setText(QCoreApplication::translate("CollectionWindow", "拡大率 %1%").arg(qRound(zoom * 100)));
  // A label's accessible name is what a screen reader says of it: the
  // whole text, so that the zoom is heard and not only the word for it.
  zoom_->setAccessibleName(zoom_->text());
  actions_[QStringLiteral("zoomIn")]->setEnabled(board_->canZoomIn());
  actions_[QStringLiteral("zoomOut")]->setEnabled(board_->canZoomOut());
  actions_[QStringLiteral("zoomFit")]->setEnabled(zoom != 1.0);
}

// Counts as running only while some verdicts are still to come: 3 of 10 shows 判定中 3/10, while 10
// of 10 and 0 of 0 both hide the bar and show the number of problems instead. Callers pass 0, 0 to
// return to that idle state.
void CollectionWindow::ShowProgress(int found, int total) {
  const bool running = total > 0 && found < total;
  progress_->setVisible(running);
  cancel_->setVisible(running);
  actions_[QStringLiteral("cancelVerdicts")]->setEnabled(running);
  if (running) {
    progress_->setRange(0, total);
    progress_->setValue(found);
    ShowStatus(QCoreApplication::translate("CollectionWindow", "判定中 %1/%2").arg(found).arg(total));
  } else {
    const int problems = editor_->keeper().collection().problemCount();
    ShowStatus(QCoreApplication::translate("CollectionWindow", "%1問").arg(problems));
  }
}

// The status line, named for a screen reader by what it says (the name alone
// hid the text).
void CollectionWindow::ShowStatus(const QString& text) {
  status_->setText(text);
  status_->setAccessibleName(QCoreApplication::translate("CollectionWindow", "状態") + QStringLiteral(": ") + text);
}

// The rows of the model are the slots, so the row is the slot number; -1 means that none is
// chosen.
int CollectionWindow::currentSlot() const {
  const QModelIndex current = slotList_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

// A slot outside the model gives an invalid index and is ignored. A real change of slot raises
// currentChanged, so while editing this can lead to the question about unsaved edits.
void CollectionWindow::SelectSlot(int slot) {
  const QModelIndex index = editor_->model().index(slot);
  if (!index.isValid()) return;
  slotList_->setCurrentIndex(index);
  slotList_->scrollTo(index);
}

void CollectionWindow::ShowSlot() {
  // ShowSlot and ShowEdit pass on to each other by the same flag, so callers may use either one
  // without knowing the mode, and exactly one of them draws.
  if (boardEditor_->editing()) {
    ShowEdit();
    return;
  }
  // Clears the cursor and the marked cells that an edit may have left on the board.
  board_->SetEditMarks(-1, {});
  verdictLine_->hide();
  const int slot = currentSlot();
  // An empty slot and no slot at all (-1) both give nullptr here, and the board is then shown
  // without a problem.
  const GridProblem* problem = editor_->keeper().collection().Problem(slot);
  std::optional<GridProblem> shown;
  if (problem) {
    // A copy, because the solution from the model is added only for drawing and must not get into
    // the collection.
    shown = *problem;
    shown->solution = editor_->model().SolutionOf(slot);
  }
  board_->SetShowSolution(showSolution_->isChecked());
  board_->ShowProblem(std::move(shown));
  const QString text = slot < 0 ? QString() : editor_->model().AccessibleText(slot);
  board_->setAccessibleDescription(text);
  board_->setToolTip(text);
}

void CollectionWindow::ShowContextMenu(const QPoint& at) {
  const QModelIndex index = slotList_->indexAt(at);
  // The menu's commands act on the current slot, so the slot under the pointer is made current
  // first. A click between slots keeps the earlier choice.
  if (index.isValid()) slotList_->setCurrentIndex(index);
  contextMenu_->popup(slotList_->viewport()->mapToGlobal(at));
}

bool CollectionWindow::eventFilter(QObject* watched, QEvent* event) {
  // While editing, the board's keys are its own: Delete clears a cell
  // rather than the window's Delete emptying the slot.
  if (event->type() == QEvent::ShortcutOverride && watched == board_ && boardEditor_->editing() &&
      BoardEditor::IsEditingKey(*static_cast<QKeyEvent*>(event))) {
    // Accepting the override makes Qt deliver the key as an ordinary key press instead of firing
    // the shortcut; the press then comes back through this filter and reaches boardEditor_->Key
    // below.
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress && (watched == board_ || watched == slotList_)) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // The call always runs, and the key counts as used whatever it returns. The same holds for
    // Escape below, so a failed save leaves the editing open without passing the key on.
    if (!boardEditor_->editing() && enter) return StartEditing() || true;
    // Only the board's keys go to the editor. The list keeps its own while a problem is edited, so
    // the arrow keys there still move to another slot and end the editing.
    if (watched == board_ && boardEditor_->editing()) {
      if (key.key() == Qt::Key_Escape) return EndEditing() || true;
      if (boardEditor_->Key(key)) return true;
    }
  }
  if (watched == slotList_ && event->type() == QEvent::KeyPress &&
      IsContextMenuKey(*static_cast<QKeyEvent*>(event))) {
    // The rectangle is in viewport coordinates, which ShowContextMenu expects. Its centre lies on
    // the current slot, so the menu opens for that one; without a current slot the corner is used.
    const QRect place = slotList_->visualRect(slotList_->currentIndex());
    ShowContextMenu(place.isValid() ? place.center() : QPoint(0, 0));
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool CollectionWindow::event(QEvent* event) {
  // The format is null until a collection has been read, so an activation before that has nothing
  // to compare with the disk.
  if (event->type() == QEvent::WindowActivate && editor_->keeper().collection().format())
    editor_->NoticeChangeOnDisk();
  return QMainWindow::event(event);
}

void CollectionWindow::closeEvent(QCloseEvent* event) {
  // The window stays open only if the user chose to save and the save failed; declining to save
  // lets it close.
  if (boardEditor_->editing() && !EndEditing()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------
// Editing a problem on the board

void CollectionWindow::ShowEdit() {
  if (!boardEditor_->editing()) {
    ShowSlot();
    return;
  }
  const GridProblem& problem = boardEditor_->problem();
  // The stored solution need not fit the edited cells, so it is hidden whatever the check box
  // says; ShowSlot applies the check box again afterwards.
  board_->SetShowSolution(false);
  board_->ShowProblem(problem);
  const auto& verdict = boardEditor_->verdict();
  // Without a verdict no cells are marked, but the cursor is still shown.
  board_->SetEditMarks(boardEditor_->cursor(), verdict ? verdict->cells : std::vector<int>{});
  {
    // Without the blockers, setting the boxes would resize the very problem being shown. With
    // boxes at 10 by 10 and a problem of 8 by 6, setting the width would call Resize(8, 10) before
    // the height was set. The blockers end with this block, so the user's own changes get through
    // again.
    const QSignalBlocker quietWidth(width_), quietHeight(height_);
    width_->setValue(problem.width);
    height_->setValue(problem.height);
  }
  const QString text = EditDescription();
  board_->setAccessibleDescription(text);
  board_->setToolTip(text);
  verdictLine_->setText(text);
  verdictLine_->show();
}

// The verdict first, for the board's accessible text: "複数解 (印のマス: 1行1列、
// 1行3列)、カーソル 2行3列、未保存", or 判定中 once the search has taken a while.
QString CollectionWindow::EditDescription() const {
  const auto& verdict = boardEditor_->verdict();
  const int width = boardEditor_->problem().width;
  QString text;
  if (!verdict || (boardEditor_->judging() && !verdict)) {
    text = PendingWord();
  } else {
    text = VerdictSentence(verdict->check);
    if (!verdict->cells.empty()) {
      QStringList cells;
      for (int cell : verdict->cells) {
        // Stops the list at 12 names and tells the rest as a number: 15 marked cells give 12 names
        // and ほか3マス, while exactly 12 give no remainder.
        if (cells.size() == kCellsTold) {
          cells << QCoreApplication::translate("CollectionWindow", "ほか%1マス").arg(verdict->cells.size() - kCellsTold);
          break;
        }
        cells << CellName(cell, width);
      }
      text += QCoreApplication::translate("CollectionWindow", " (印のマス: %1)").arg(cells.join(QCoreApplication::translate("CollectionWindow", "、")));
    }
    // While a new search runs, the old verdict is kept but named as the earlier one, so it is not
    // taken for a judgement of the present cells.
    if (boardEditor_->judging()) text = PendingWord() + QCoreApplication::translate("CollectionWindow", "、前の判定: ") + text;
  }
  text += QCoreApplication::translate("CollectionWindow", "、%1を編集中、カーソル %2").arg(SlotName(boardEditor_->slot()), CellName(boardEditor_->cursor(), width));
  if (boardEditor_->modified()) text += QCoreApplication::translate("CollectionWindow", "、未保存");
  return text;
}

// Returns true when the current slot is being edited at the end, including when it already was, in
// which case only the focus moves and the edits stay. It returns false without a current slot, or
// when the edits of another slot could not be saved.
bool CollectionWindow::StartEditing() {
  const int slot = currentSlot();
  if (slot < 0) return false;
  if (boardEditor_->editing()) {
    if (boardEditor_->slot() == slot) {
      board_->setFocus();
      return true;
    }
    if (!EndEditing()) return false;
  }
  const KindDescription& format = editor_->keeper().format();
  // Looked up only after EndEditing, because a save there can change the collection this pointer
  // leads into.
  const GridProblem* stored = editor_->keeper().collection().Problem(slot);
  GridProblem problem;
  if (stored) {
    problem = *stored;
  } else {
    problem.kind = format.kind;
    problem.slot = slot;
    // An empty slot starts with a blank board: a fixed side wins over the size boxes, and 10 by 8
    // gives 80 cells of 0.
    problem.width = format.grid.fixedSide ? format.grid.fixedSide : width_->value();
    problem.height = format.grid.fixedSide ? format.grid.fixedSide : height_->value();
    problem.cells.assign(static_cast<std::size_t>(problem.width) * problem.height, 0);
  }
  // The editor gets its own copy, so the collection stays as it is until SaveEdit. The last
  // argument tells it that the slot held no problem.
  boardEditor_->Start(slot, std::move(problem), !stored);
  undoGroup_->setActiveStack(&boardEditor_->undoStack());
  board_->setFocus();
  return true;
}

// True means that the editing may end: nothing was changed, the user declined, or the save
// succeeded. Any answer other than yes drops the edits.
bool CollectionWindow::KeepOrDropEdits() {
  if (!boardEditor_->modified()) return true;
  const std::string question = MessageText(QT_TRANSLATE_NOOP("Messages", "%1の変更を保存しますか?"),
                                           {SlotNameForMessage(boardEditor_->slot())});
  const MessageAnswer answer = editor_->context().services.ShowMessage(
      question, CommandMessageTitle(), kMessageQuestionYesNo, MessageOwner::kNone);
  return answer != MessageAnswer::kYes || SaveEdit();
}

// True when no editing is left, also when there was none. On false the edits, the mode and the
// undo stack are all unchanged.
bool CollectionWindow::EndEditing() {
  if (!boardEditor_->editing()) return true;
  if (!KeepOrDropEdits()) return false;
  boardEditor_->End();
  undoGroup_->setActiveStack(&editor_->undoStack());
  // Comes after End, because while editing ShowSlot would hand over to ShowEdit.
  ShowSlot();
  slotList_->setFocus();
  return true;
}

// Saving does not end the editing. If Put refuses, the edits still count as modified, so a later
// EndEditing asks about them again.
bool CollectionWindow::SaveEdit() {
  if (!boardEditor_->editing()) return false;
  const int slot = boardEditor_->slot();
  // Stored as the kind's text reader stores a problem.
  const Bytes record = RecordOf(boardEditor_->problem(), boardEditor_->problem().cells);
  if (!editor_->Put(slot, record, QCoreApplication::translate("CollectionWindow", "%1を編集").arg(SlotName(slot)))) return false;
  boardEditor_->MarkSaved();
  ShowEdit();
  return true;
}

// Makes a problem for the current slot, which must be empty, and puts it into the collection.
// Returns true only if it was stored; a refused size, a cancelled search and one that gave up all
// leave the collection untouched.
bool CollectionWindow::MakeProblem() {
  const int slot = currentSlot();
  if (slot < 0 || (boardEditor_->editing() && !EndEditing())) return false;
  const auto tell = [this](const std::string& sjis) {
    editor_->context().services.ShowMessage(sjis, CommandMessageTitle(), kMessageInformationOk, MessageOwner::kNone);
  };
  if (editor_->keeper().collection().Problem(slot)) {
    tell(MessageText(QT_TRANSLATE_NOOP("Messages", "%1には問題があります。新しい問題は空きの番号に作ります。"),
                     {SlotNameForMessage(slot)}));
    return false;
  }
  // The kind's maker for the board's size, and what it makes as a record.
  std::string refusal;
  // Hides the problem type of the kind behind one signature, so the thread and the progress loop
  // below need no template.
  std::function<MakeOutcome(const std::atomic<bool>& cancel, Bytes& record)> make;
  VisitProblemType(editor_->keeper().format().kind, [&](auto problem) {
    using Problem = decltype(problem);
    const auto options = MakeTraits<Problem>::OptionsForBoard(width_->value(), height_->value());
    refusal = MakeTraits<Problem>::Refusal(options);
    // The options are captured by value, because the function is called after the visit that made
    // them has returned.
    make = [options](const std::atomic<bool>& cancel, Bytes& record) {
      // Seeded anew for each run, so that asking again for the same size can bring another
      // problem.
      ProblemMaker<Problem> made(options, std::random_device{}());
      Problem problem;
      const MakeOutcome outcome = made.Next(problem, &cancel);
      // Filled whatever the outcome, so the record means something only together with kMade, which
      // is checked before it is stored.
      record = RecordOf(problem);
      return outcome;
    };
  });
  if (!refusal.empty()) {
    tell(MessageText(QT_TRANSLATE_NOOP("Messages", "この大きさの問題は作れません(%1)。"), {Utf8ToSjis(refusal)}));
    return false;
  }
  // Made in a thread of its own; the window stays drawn and 中止 raises the flag.
  std::atomic<bool> cancel{false}, done{false};
  MakeOutcome outcome = MakeOutcome::kCancelled;
  Bytes record;
  std::thread maker([&] {
    outcome = make(cancel, record);
    done = true;
  });
  // The range of 0 to 0 shows a busy bar, as there is no telling how long the search will take.
  QProgressDialog progress(QCoreApplication::translate("CollectionWindow", "%1に新しい問題を作っています…").arg(SlotName(slot)), QCoreApplication::translate("CollectionWindow", "中止"), 0, 0,
                           this);
  progress.setObjectName(QStringLiteral("makeProgress"));
  progress.setAccessibleName(QCoreApplication::translate("CollectionWindow", "問題作りの進み具合"));
  progress.setWindowModality(Qt::WindowModal);
  // Problems made within 200 ms appear without the dialog flashing up.
  progress.setMinimumDuration(200);
  // Handles events so that the window is redrawn and the cancel button works; the short sleep
  // keeps the loop from taking up a processor. Cancelling does not leave the loop: it only sets
  // the flag, and the wait goes on until the maker has seen it and returned.
  while (!done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (progress.wasCanceled()) cancel = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The thread works on local variables by reference, so it must have ended before this method
  // returns.
  maker.join();
  progress.reset();
  // Giving up is explained to the user, whereas a cancelled search ends silently, since the user
  // asked for that.
  if (outcome == MakeOutcome::kGaveUp)
    tell(MessageText(
        QT_TRANSLATE_NOOP("Messages", "この大きさの問題は、答えがただ一つになるものが見つかりませんでした。")));
  if (outcome != MakeOutcome::kMade) return false;
  return editor_->Put(slot, record, QCoreApplication::translate("CollectionWindow", "%1に新しい問題").arg(SlotName(slot)));
}

// ---------------------------------------------------------------------------
// The commands

void CollectionWindow::CopySlot() {
  // When there is nothing to copy, the clipboard keeps what it had. Otherwise the clipboard takes
  // ownership of the data.
  if (QMimeData* data = editor_->Copy(currentSlot())) QApplication::clipboard()->setMimeData(data);
}

void CollectionWindow::PasteSlot() {
  const int slot = currentSlot();
  if (slot < 0) return;
  // The text is handed over as UTF-8, which is what toStdString produces.
  editor_->Paste(slot, QApplication::clipboard()->text().toStdString());
}

void CollectionWindow::DeleteSlot() { editor_->EmptySlot(currentSlot()); }

// Takes -1 for the slot before and 1 for the one after. The target is not checked here: from slot
// 0, moving up passes -1 on to the editor.
void CollectionWindow::MoveSlot(int by) {
  const int slot = currentSlot();
  if (slot >= 0) editor_->Move(slot, slot + by);
}

void CollectionWindow::SolveSelected() {
  const int slot = currentSlot();
  if (slot >= 0) editor_->Solve({slot});
}

void CollectionWindow::SolveAll() { editor_->Solve(editor_->ProblemSlots()); }

void CollectionWindow::CheckAgain() { editor_->model().CheckAgain(); }

// Returns nullptr when the collection could not be opened. Otherwise the window deletes itself
// when closed, so a caller that keeps the pointer must not use it after that.
CollectionWindow* OpenCollectionWindow(RunContext& context, const KindDescription& format,
                                       const std::string& settingsPath, const std::string& path,
                                       QWidget* parent) {
  auto* window = new CollectionWindow(context, format, settingsPath, path, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // A window of its own, beside the main window rather than on top of it.
  window->setWindowFlag(Qt::Window);
  if (!window->Open()) {
    // Deleted by hand, because a window that was never shown will not be closed by the user, and
    // deletion on close would not come.
    delete window;
    return nullptr;
  }
  window->show();
  return window;
}

}  // namespace zeb::viewer
