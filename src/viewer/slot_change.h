#pragma once
// One change of a collection as a step of the window's undo stack: the whole
// collection before and after it. Doing, undoing and redoing a step each
// install the collection whole under its lock (CollectionEditor::Apply), so
// the file on disk follows the stack one step at a time.

#include <QUndoCommand>

#include "viewer/collection_slots.h"

namespace zeb::viewer {

class CollectionEditor;

class SlotChange : public QUndoCommand {
 public:
  // `after` is installed already when the step is pushed; its first redo
  // does nothing. `slot` is the slot to select after each move of the stack.
  SlotChange(CollectionEditor& editor, const QString& text, Bytes before, Bytes after, int slot);
  void undo() override;
  void redo() override;

 private:
  CollectionEditor& editor_;
  Bytes before_;
  Bytes after_;
  int slot_;
  bool firstRedo_ = true;  // the step was installed before it was pushed
};

}  // namespace zeb::viewer
