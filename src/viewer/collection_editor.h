#pragma once
// CollectionEditor: the changes a collection keeper makes in the collection
// window, each a step of the undo stack installed whole under the
// collection's lock: empty a slot, move a problem, paste one, solve problems.
// It tells the user what failed (in Japanese, naming the file and the cause)
// through the run's user services, and notices a change that another program
// made to the file. The window wires its actions to it; tests call it too.

#include <QObject>
#include <QUndoStack>
#include <optional>
#include <string>
#include <vector>

#include "settings/run_context.h"
#include "viewer/collection_keeper.h"
#include "viewer/collection_model.h"

class QMimeData;

namespace zeb::viewer {

class CollectionEditor : public QObject {
  Q_OBJECT

 public:
  CollectionEditor(RunContext& context, const KindDescription& format, std::string settingsPath,
                   std::string path, QObject* parent = nullptr);

  // Reads the collection; false once the user has been told why not.
  bool Open();

  RunContext& context() const { return context_; }
  const CollectionKeeper& keeper() const { return keeper_; }
  CollectionModel& model() { return model_; }
  QUndoStack& undoStack() { return undo_; }

  // Each returns true when the change was installed.
  bool EmptySlot(int slot);
  bool Move(int from, int to);
  // The first problem of `text` (UTF-8, any format of the kind) into `slot`;
  // a problem there is replaced only after the user agrees.
  bool Paste(int slot, const std::string& text);
  // Writes each unique solution into its problem, as the solve command does;
  // the others stay as they were. Tells how it went.
  bool Solve(const std::vector<int>& chosen);
  std::vector<int> ProblemSlots() const;
  // `record` in place of the slot's, as one step named `text` ("問題番号003を編集").
  // true when it is in the collection (also when it was there already).
  bool Put(int slot, const Bytes& record, const QString& text);

  // The slot's problem for the clipboard: its text and its picture.
  QMimeData* Copy(int slot) const;

  // Installs `bytes` for a step of the undo stack and shows `slot`.
  void Apply(const Bytes& bytes, int slot);

  // Reads the collection again when another program changed it since it was
  // read or installed; true when it did. The undo steps go with the old file.
  bool NoticeChangeOnDisk();

 signals:
  // The collection shown changed; `slot` is the one to select.
  void Changed(int slot);

 private:
  bool Change(const QString& text, std::optional<Bytes> after, int slot);
  bool Install(const Bytes& bytes);
  void TellReloaded();
  void Tell(const std::string& sjis, unsigned style);
  bool Ask(const std::string& utf8);
  void TellUnreachable(int slot);

  RunContext& context_;
  CollectionKeeper keeper_;
  CollectionModel model_;
  QUndoStack undo_;
};

}  // namespace zeb::viewer
