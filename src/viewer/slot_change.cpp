/*
 * Moves the collection between two stored whole states: undo installs the earlier bytes, redo the
 * later ones.
 */
#include "viewer/slot_change.h"

#include "viewer/collection_editor.h"

namespace zeb::viewer {

SlotChange::SlotChange(CollectionEditor& editor, const QString& text, Bytes before, Bytes after,
                       int slot)
    : QUndoCommand(text), editor_(editor), before_(std::move(before)), after_(std::move(after)), slot_(slot) {}

void SlotChange::undo() { editor_.Apply(before_, slot_); }

void SlotChange::redo() {
  // QUndoStack::push calls redo itself, so that first call is swallowed here.
  if (firstRedo_) {
    firstRedo_ = false;
    return;
  }
  editor_.Apply(after_, slot_);
}

}  // namespace zeb::viewer
