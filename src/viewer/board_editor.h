#pragma once
// BoardEditor: the problem of one slot as the keeper edits it on the board.
// A cell cursor, the edits (a given or number, a wall or dot, a cleared cell,
// the board's size), each one step of its own undo stack, and the live
// verdict: found in a worker thread after every edit by the editor's checker
// (JudgeBoard), the search for the verdict of the edit before cancelled. The
// edits stay in the window until the keeper saves them into the collection.

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <QUndoStack>
#include <atomic>
#include <memory>
#include <optional>

#include "collection/grid_description.h"
#include "solve/board_verdict.h"

class QKeyEvent;

namespace zeb::viewer {

class BoardEditor : public QObject {
  Q_OBJECT

 public:
  static constexpr int kLeastSide = 1;
  static constexpr int kMostSide = 100;

  explicit BoardEditor(QObject* parent = nullptr);
  // Ends the search still going and waits for it.
  ~BoardEditor() override;

  // Editing begins on `problem` (cells as the collection stores them), the
  // problem of `slot`, or a new one there when `isNew`.
  void Start(int slot, GridProblem problem, bool isNew);
  // Editing ends; the edits not saved are dropped.
  void End();
  bool editing() const { return slot_ >= 0; }
  int slot() const { return slot_; }
  bool isNew() const { return isNew_; }
  const GridProblem& problem() const { return problem_; }
  // Edits since the start or the last save.
  bool modified() const { return editing() && !undo_.isClean(); }
  // The edits are in the collection now.
  void MarkSaved() { undo_.setClean(); }
  QUndoStack& undoStack() { return undo_; }

  int cursor() const { return cursor_; }  // a cell, row after row
  void SetCursor(int column, int row);

  // One step each; nothing happens when the cell already holds `value`.
  void SetCell(int cell, std::uint8_t value);
  // A NukaNuka board of `width` x `height` cells (1-100 each): the cells that
  // stay on the board keep what they hold.
  void Resize(int width, int height);
  // The key typed on the board; true when it was an editing key.
  bool Key(const QKeyEvent& key);
  // Whether `key` is one that editing takes (before any shortcut of the
  // window): arrows, Home, End, Delete, Backspace, Space, Esc, digits, W and '.'.
  static bool IsEditingKey(const QKeyEvent& key);

  // The verdict last found: of the problem as it is unless judging().
  const std::optional<BoardVerdict>& verdict() const { return verdict_; }
  bool judging() const { return judging_; }
  // Waits until the search going has ended and its verdict arrived (tests).
  void WaitForVerdict();

 signals:
  // The problem, its size or the cursor changed.
  void Changed();
  // A verdict arrived, or the search for one began (judging()).
  void VerdictChanged();

 private:
  // What the kind's grids are to the editor: their size, its keys.
  const GridDescription& Grid() const;
  friend class BoardStep;
  void Put(const GridProblem& problem);
  void Judge();
  void TypeDigit(int digit);

  GridProblem problem_;
  int slot_ = -1;
  bool isNew_ = false;
  int cursor_ = 0;
  QUndoStack undo_;
  // A NukaNuka number typed as two digits: the first one's cell and time.
  int firstDigitCell_ = -1;
  QElapsedTimer firstDigitTime_;
  std::optional<BoardVerdict> verdict_;
  bool judging_ = false;
  QThreadPool pool_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  unsigned generation_ = 0;
};

}  // namespace zeb::viewer
