#pragma once
// CollectionWindow: one collection seen whole. Every slot as a drawn
// thumbnail with its number, size and verdict (found in worker threads; the
// status bar shows how far, with a cancel), the selected problem drawn large,
// and the keeper's commands in the menu bar, the toolbar and the context
// menu. The controls are named for tests and screen readers: "collection",
// "board", "showSolution", "verdictProgress", "cancelVerdicts",
// "statusText", and each action by its command ("copy", "paste", ...).

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "settings/run_context.h"
#include "viewer/board_editor.h"
#include "viewer/board_view.h"
#include "viewer/collection_editor.h"
#include "viewer/image_choice_dialog.h"
#include "viewer/print_choice_dialog.h"

class QAction;
class QCheckBox;
class QLabel;
class QListView;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QUndoGroup;

namespace zeb::viewer {

class CollectionWindow : public QMainWindow {
  Q_OBJECT

 public:
  CollectionWindow(RunContext& context, const KindDescription& format, std::string settingsPath,
                   std::string path, QWidget* parent = nullptr);
  ~CollectionWindow() override;

  // Reads the collection and fills the window; false once the user has been
  // told why it cannot be shown.
  bool Open();

  CollectionEditor& editor() { return *editor_; }
  // The action named `name` ("copy", "paste", "delete", "moveUp", ...).
  QAction* action(const QString& name) const;
  // Shows the collection only: every command that changes it or writes a
  // file is disabled.
  void SetReadOnly();

  // The slot selected, or -1.
  int currentSlot() const;
  void SelectSlot(int slot);
  QListView* slotList() const { return slotList_; }
  BoardView* board() const { return board_; }
  BoardEditor& boardEditor() { return *boardEditor_; }

  // Editing the selected slot's problem on the board, or a new one in an
  // empty slot (a NukaNuka board of the size boxes' size); false when the
  // slot's record cannot be edited.
  bool StartEditing();
  // Ends editing; edits not saved are saved or dropped as the keeper answers.
  // false when saving failed, and editing goes on.
  bool EndEditing();
  // Installs the edited problem into its slot, one step of the collection's
  // undo stack. true when it is in the collection.
  bool SaveEdit();
  // 新しい問題を作る: a problem with exactly one solution made into the selected
  // empty slot (a NukaNuka one of the size boxes' size), with a progress
  // dialog whose 中止 stops it; one step of the collection's undo stack.
  // true when it is in the collection.
  bool MakeProblem();

  // The commands behind the actions.
  void CopySlot();
  void PasteSlot();
  void DeleteSlot();
  void MoveSlot(int by);
  void SolveSelected();
  void SolveAll();
  void CheckAgain();
  // Through their dialogs (run modally), and with a choice made.
  void Print();
  bool PrintWith(const PrintChoice& choice);
  void SaveImages();
  bool SaveImagesWith(const ImageChoice& choice);
  void ExportFormat();
  bool ExportWith(const std::string& format, const std::string& output);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildActions();
  void BuildMenus();
  void BuildStatusBar();
  QAction* AddAction(const QString& name, const QString& text, const QKeySequence& keys);
  void ShowSlot();
  void ShowProgress(int found, int total);
  // The board's zoom in the status bar, and the zoom commands that can
  // still change it.
  void ShowZoom(double zoom);
  void ShowStatus(const QString& text);
  void ShowContextMenu(const QPoint& at);
  // A message box of the window: a failure (with a beep) or a notice.
  void Tell(const std::string& sjis, bool failure);
  void ShowEdit();
  QString EditDescription() const;
  bool KeepOrDropEdits();

  std::unique_ptr<CollectionEditor> editor_;
  std::unique_ptr<BoardEditor> boardEditor_;
  QUndoGroup* undoGroup_ = nullptr;
  QWidget* sizeBoxes_ = nullptr;
  QSpinBox* width_ = nullptr;
  QSpinBox* height_ = nullptr;
  QLabel* verdictLine_ = nullptr;
  QListView* slotList_ = nullptr;
  BoardView* board_ = nullptr;
  QCheckBox* showSolution_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* zoom_ = nullptr;
  std::map<QString, QAction*> actions_;
  QMenu* contextMenu_ = nullptr;
};

// Opens a collection window for the collection at `path` of the kind
// `format`, deleted when closed; nullptr once the user has been told why the
// collection cannot be shown.
CollectionWindow* OpenCollectionWindow(RunContext& context, const KindDescription& format,
                                       const std::string& settingsPath, const std::string& path,
                                       QWidget* parent = nullptr);

}  // namespace zeb::viewer
