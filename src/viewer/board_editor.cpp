/*
 * Keeps the problem being edited and turns each change of it into a step on an undo stack. Pushing
 * a step runs its redo, which calls Put; Put replaces the problem, signals the change and has it
 * judged anew, and undo takes the same path. Judging runs on a copy in a worker thread, and its
 * result comes back as a queued call to the editor's own thread. A cancel flag and a generation
 * number keep results of earlier boards from being shown as the present one's.
 */
#include "viewer/board_editor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QUndoCommand>
#include <algorithm>

#include "kinds/solve/kinds_solve.h"

namespace zeb::viewer {

// The problem before and after one edit. Two digits typed within a second
// into one NukaNuka cell are one number, so the second merges into the first.
class BoardStep : public QUndoCommand {
 public:
  static constexpr int kDigitId = 1;

  BoardStep(BoardEditor& editor, const QString& text, GridProblem before, GridProblem after, int id)
      : QUndoCommand(text), editor_(editor), before_(std::move(before)), after_(std::move(after)), id_(id) {}
  void undo() override { editor_.Put(before_); }
  void redo() override { editor_.Put(after_); }
  int id() const override { return id_; }
  // QUndoStack calls this only for neighbouring steps with the same id other than -1, after the
  // newer one's redo has run. Typing 1 then 2 into an empty cell leaves one step from empty to 12,
  // so a single undo clears both digits. The stack does not merge into a step at its clean state,
  // so a save between the digits keeps two steps.
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const BoardStep*>(other);
    if (!next->merges_) return false;
    after_ = next->after_;
    return true;
  }
  void SetMerges() { merges_ = true; }

 private:
  BoardEditor& editor_;
  GridProblem before_;
  GridProblem after_;
  int id_;
  bool merges_ = false;
};

namespace {

constexpr int kTwoDigitsMs = 1000;

}  // namespace

// With two threads a new search can start while a cancelled one is still winding down.
BoardEditor::BoardEditor(QObject* parent) : QObject(parent), undo_(this) { pool_.setMaxThreadCount(2); }

BoardEditor::~BoardEditor() {
  // The flag is set before the wait, which would otherwise last for the whole search. The wait is
  // needed because the workers hold a pointer to this editor.
  if (cancel_) cancel_->store(true);
  pool_.waitForDone();
}

void BoardEditor::Start(int slot, GridProblem problem, bool isNew) {
  undo_.clear();
  slot_ = slot;
  isNew_ = isNew;
  problem_ = std::move(problem);
  // The steps copy problem_, so none of them carries a solution either.
  problem_.solution.clear();
  cursor_ = 0;
  firstDigitCell_ = -1;
  verdict_.reset();
  emit Changed();
  Judge();
}

// The worker is not waited for here: a verdict that still arrives is dropped because editing() is
// false once slot_ is -1.
void BoardEditor::End() {
  if (cancel_) cancel_->store(true);
  undo_.clear();
  slot_ = -1;
  verdict_.reset();
  judging_ = false;
  emit Changed();
}

void BoardEditor::SetCursor(int column, int row) {
  // The cursor stops at the edges instead of wrapping. The board must have at least one row and
  // column, since clamp needs a range that is not empty.
  column = std::clamp(column, 0, problem_.width - 1);
  row = std::clamp(row, 0, problem_.height - 1);
  const int cell = row * problem_.width + column;
  if (cell == cursor_) return;
  cursor_ = cell;
  firstDigitCell_ = -1;
  emit Changed();
}

void BoardEditor::Put(const GridProblem& problem) {
  problem_ = problem;
  // A step can shrink the board: cursor 99 on 10×10 becomes 24 on 5×5.
  cursor_ = std::min(cursor_, problem_.width * problem_.height - 1);
  emit Changed();
  Judge();
}

void BoardEditor::SetCell(int cell, std::uint8_t value) {
  if (cell < 0 || cell >= static_cast<int>(problem_.cells.size()) || problem_.cells[cell] == value) return;
  GridProblem after = problem_;
  after.cells[cell] = value;
  // Rows and columns count from 1 in the step's text: cell 23 on a board 10 wide is row 3, column
  // 4.
  undo_.push(new BoardStep(*this, QStringLiteral("%1行%2列").arg(cell / problem_.width + 1).arg(cell % problem_.width + 1),
                           problem_, std::move(after), -1));
}

const GridDescription& BoardEditor::Grid() const { return DescriptionOf(problem_.kind).grid; }

void BoardEditor::Resize(int width, int height) {
  width = std::clamp(width, kLeastSide, kMostSide);
  height = std::clamp(height, kLeastSide, kMostSide);
  if (Grid().fixedSide || (width == problem_.width && height == problem_.height)) return;
  GridProblem after = problem_;
  after.width = width;
  after.height = height;
  after.cells.assign(static_cast<std::size_t>(width) * height, 0);
  for (int row = 0; row < std::min(height, problem_.height); ++row)
    for (int column = 0; column < std::min(width, problem_.width); ++column)
      after.cells[row * width + column] = problem_.cells[row * problem_.width + column];
  // Taken before the push, which replaces problem_ and may move cursor_. Cell 57 on a board 10
  // wide is row 5, column 7; on a new board of 6×4 it is held to row 3, column 5, which is cell
  // 23.
  const int column = cursor_ % problem_.width, row = cursor_ / problem_.width;
  undo_.push(new BoardStep(*this, QStringLiteral("大きさ %1×%2").arg(width).arg(height), problem_, std::move(after), -1));
  cursor_ = std::min(row, height - 1) * width + std::min(column, width - 1);
  emit Changed();
}

void BoardEditor::TypeDigit(int digit) {
  if (!Grid().twoDigitNumbers) {
    SetCell(cursor_, static_cast<std::uint8_t>(digit));  // 0 clears
    return;
  }
  const std::uint8_t held = problem_.cells[cursor_];
  // The digit extends the number only in the same cell, within the time limit, and while the cell
  // still holds one digit; an undo or a clearing in between makes it a first digit again.
  const bool second = firstDigitCell_ == cursor_ && firstDigitTime_.isValid() &&
                      firstDigitTime_.elapsed() < kTwoDigitsMs && held >= 1 && held <= 9;
  if (second) {
    // Forgotten so that a third digit starts a new number: 3, 7, 5 typed quickly give 37, then 5.
    firstDigitCell_ = -1;
    GridProblem after = problem_;
    after.cells[cursor_] = static_cast<std::uint8_t>(held * 10 + digit);
    auto* step = new BoardStep(*this, QStringLiteral("数字"), problem_, std::move(after), BoardStep::kDigitId);
    step->SetMerges();
    undo_.push(step);
    return;
  }
  // Only a leading 0 is ignored; as a second digit it counts, so 1 then 0 gives 10.
  if (digit == 0) return;  // no number is 0
  firstDigitCell_ = cursor_;
  firstDigitTime_.start();
  GridProblem after = problem_;
  after.cells[cursor_] = static_cast<std::uint8_t>(digit);
  if (after.cells == problem_.cells) return;
  undo_.push(new BoardStep(*this, QStringLiteral("数字"), problem_, std::move(after), BoardStep::kDigitId));
}

// Needs no editor, so it accepts W and '.' even for kinds without walls; Key then returns false
// for them, as it does for Escape. Shift is not refused, which lets a capital W through.
bool BoardEditor::IsEditingKey(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Space:
    case Qt::Key_Escape:
      return true;
    default:
      break;
  }
  const QString text = key.text();
  return text.size() == 1 && (text.front().isDigit() || text.front() == QLatin1Char('w') ||
                              text.front() == QLatin1Char('W') || text.front() == QLatin1Char('.'));
}

bool BoardEditor::Key(const QKeyEvent& key) {
  if (!editing() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
  const int column = cursor_ % problem_.width, row = cursor_ / problem_.width;
  switch (key.key()) {
    case Qt::Key_Left:
      SetCursor(column - 1, row);
      return true;
    case Qt::Key_Right:
      SetCursor(column + 1, row);
      return true;
    case Qt::Key_Up:
      SetCursor(column, row - 1);
      return true;
    case Qt::Key_Down:
      SetCursor(column, row + 1);
      return true;
    case Qt::Key_Home:
      SetCursor(0, row);
      return true;
    case Qt::Key_End:
      SetCursor(problem_.width - 1, row);
      return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Space:
      firstDigitCell_ = -1;
      SetCell(cursor_, 0);
      return true;
    default:
      break;
  }
  const QString text = key.text();
  if (text.size() != 1) return false;
  const QChar c = text.front();
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
    TypeDigit(c.digitValue());
    return true;
  }
  // A wallCell of 0 means the kind has no walls, and then '.' is refused along with W.
  if (!Grid().wallCell) return false;
  firstDigitCell_ = -1;
  if (c == QLatin1Char('w') || c == QLatin1Char('W')) {
    SetCell(cursor_, Grid().wallCell);
    return true;
  }
  if (c == QLatin1Char('.')) {
    SetCell(cursor_, Grid().dotCell);
    return true;
  }
  return false;
}

namespace {

BoardVerdict JudgeProblem(const GridProblem& problem, const SolveBounds& bounds) {
  return VisitProblemType(problem.kind, [&](auto type) {
    using Problem = decltype(type);
    return SolveTraits<Problem>::JudgeBoard(ProblemTraits<Problem>::FromGrid(problem), bounds);
  });
}

}  // namespace

void BoardEditor::Judge() {
  if (cancel_) cancel_->store(true);  // the verdict of the edit before is not wanted
  // Each search gets a flag of its own. Resetting a shared one would revive the cancelled search,
  // which may still be reading it.
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  const unsigned generation = ++generation_;
  judging_ = true;
  emit VerdictChanged();
  auto cancel = cancel_;
  // The worker reads this copy, because problem_ can change under further edits while it searches.
  const GridProblem problem = problem_;
  pool_.start([this, cancel, problem, generation] {
    BoardVerdict verdict = JudgeProblem(problem, SolveBounds{std::chrono::seconds(0), cancel.get()});
    if (cancel->load()) return;
    QMetaObject::invokeMethod(
        this,
        [this, generation, verdict = std::move(verdict)] {
          // The worker's check of its flag is not enough: an edit can come after that check while
          // this call waits in the queue. The generation is compared in the editor's thread, where
          // it is also raised, so an outdated verdict is dropped here.
          if (generation != generation_ || !editing()) return;
          verdict_ = verdict;
          judging_ = false;
          emit VerdictChanged();
        },
        Qt::QueuedConnection);
  });
}

void BoardEditor::WaitForVerdict() {
  // The order matters: a worker queues its verdict before it ends, so once the pool is idle
  // processEvents can deliver it. Call this from the editor's own thread.
  pool_.waitForDone();
  QCoreApplication::processEvents();
}

}  // namespace zeb::viewer
