#pragma once
// CMainDialog: the program's main window, built from the template MAIN. Two
// file panes (collections left, text files right), the commands between them
// and the option summary.

#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>
#include <string>

#include "collection/puzzle_kind.h"
#include "collection/run_result.h"
#include "formats/problem_set.h"
#include "settings/run_context.h"
#include "ui/main_template.h"
#include "ui/pane_menus.h"
#include "ui/stretch_layout.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;

namespace zeb {

class DialogControls;

class CMainDialog : public QDialog {
  Q_OBJECT

 public:
  enum class PaneId { kData, kText };
  // What a pane's list has selected.
  enum class SelectionClass { kFileOrNothing, kDrive, kDirectory };

  // Builds the window from its template and initialises it (OnInitDialog):
  // the settings file is located or created, and both panes list the
  // directory that holds it. The controls are named for tests: "dataName",
  // "dataList", "dataDirectory", "dataType" and the same with "text" for the
  // panes; "toData", "recognize", "toText", "summary1"-"summary7",
  // "outputImage", "sameDirectory", "exit", "print", "help". The window can
  // grow beyond the template's size: the lists take the room. The commands
  // run in `context`.
  explicit CMainDialog(RunContext& context);
  ~CMainDialog() override;

  const std::string& settingsPath() const { return settingsPath_; }

  // The puzzle kind that the data pane's type list shows.
  PuzzleKind SelectedKind() const;

  // Re-list a pane from its directory record and refresh the option summary.
  void RefreshDataPane();
  void RefreshTextPane();
  // Enter the drive or directory selected in the pane's list; with the
  // same-directory option on, the other pane follows.
  void NavigateDataPane(SelectionClass selection);
  void NavigateTextPane(SelectionClass selection);

  // Sets check box 112 and the labels 114-120 for the selected kind from the
  // settings file.
  void UpdateOptionSummary(std::string settingsPath);

  // The handlers of the controls.
  void OnDataListSelChange();
  void OnTextListSelChange();
  void OnRecognizeCheck();
  void OnSameDirectoryCheck();
  void OnConvertToText();
  void OnConvertToData();
  void OnOutputImage();
  void OnPrint();
  void OnHelp();
  void OnExit();
  void OnClose();

  // The directory record of a pane: the full path of the listed directory,
  // without a trailing "/"; the root is "".
  const std::string& DirectoryRecord(PaneId pane) const;
  void SetDirectoryRecord(PaneId pane, const std::string& directory);

  // The name in a pane's file-name field as bytes: a name picked from the list
  // keeps its bytes on disk, a typed one is encoded as the file system's.
  std::string FieldName(PaneId pane) const;
  void SetFieldName(PaneId pane, const std::string& name);

  // A file dropped on a pane: the pane lists the file's directory and selects
  // it, as a click on it would. The data pane takes a collection of either
  // kind (and shows that kind), the text pane any file. False, and nothing
  // changes, for a file the pane does not take.
  bool DropFile(PaneId pane, const std::string& path);

  // Who carries out the commands of the collection list's context menu (the
  // collection window); without one the list has no context menu.
  void SetCollectionOpener(CollectionOpener opener) { collectionOpener_ = std::move(opener); }
  // Who shows the problems of a text from the text list's context menu.
  void SetTextOpener(TextOpener opener) { textOpener_ = std::move(opener); }
  // The context menu of a pane's list at `at` (the list's viewport
  // coordinates), as the right button, the Menu key and Shift+F10 open it.
  void OpenPaneMenu(PaneId pane, const QPoint& at);

  // A file named on the command line, or by the desktop for a double click in
  // a file manager: a collection is shown in the data pane (of its kind) and,
  // with a collection opener, in the collection window; any other file in the
  // text pane; each listed in its folder and selected. A folder is listed in
  // the data pane. False, and the user told, when there is no such file.
  bool OpenFile(const std::string& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Esc asks for nothing: the window has no Cancel command.
  void reject() override {}

 private:
  // The controls and the state of one pane.
  struct Pane {
    QGroupBox* frame = nullptr;
    QLineEdit* field = nullptr;
    QListWidget* list = nullptr;
    QLabel* label = nullptr;  // the directory as the user sees it
    QComboBox* typeList = nullptr;
    std::string directory;    // the directory record
    // The name last picked from the list, as shown and as on disk.
    QString pickedText;
    std::string pickedBytes;
  };

  void TakeControls();
  void ConnectControls();
  void MakeResizable(const DialogControls& controls);
  // The pane under `position` (in the window's coordinates), if any.
  Pane* PaneAt(const QPoint& position);
  // The path of the first local file in `event`'s data that `pane` takes.
  std::optional<std::string> DroppedFile(const Pane& pane, const QMimeData& data) const;
  bool Takes(const Pane& pane, const std::string& path) const;
  bool OnInitDialog();

  Pane& PaneOf(PaneId id) { return id == PaneId::kData ? data_ : text_; }
  const Pane& PaneOf(PaneId id) const { return id == PaneId::kData ? data_ : text_; }
  Pane& Other(const Pane& pane) { return &pane == &data_ ? text_ : data_; }

  void ListPane(Pane& pane);
  void RefreshPane(Pane& pane);
  // Lists `directory` in the pane, its field emptied; with the same-directory
  // option on, the other pane follows.
  void EnterDirectory(Pane& pane, const std::string& directory);
  void NavigatePane(Pane& pane, SelectionClass selection);
  void OnListSelChange(Pane& pane);
  void ShowDirectory(const Pane& pane);
  SelectionClass Classify(const Pane& pane) const;
  static std::string FieldName(const Pane& pane);
  static void SetFieldName(Pane& pane, const std::string& name);
  // The command behind Enter or a double click in a pane's list.
  void ListCommand(const Pane& pane);

  void OnCollectionAction(CollectionAction action);
  void OnViewText();
  void OnImportText();
  std::optional<std::size_t> ChooseFormat(const std::string& text, const std::vector<std::string>& formats);

  // The checks that OnConvertToText and OnPrint share: the collection named in
  // the data pane, completed and found; false once the user has been told why not.
  struct CollectionSource {
    std::string name;  // lower-cased and completed
    std::string path;
  };
  bool CheckCollectionSource(CollectionSource& source);
  void ShowError(const std::string& text, QWidget* focus);
  // Yes/No; No the default unless `yesFirst`.
  bool Confirm(const std::string& text, bool yesFirst = false);
  // After an import in a public format: the collections it filled beyond the
  // first, and those of an earlier set it removed.
  void TellImportedSet(const ProblemSetResult& set, const std::string& collection);
  static std::string RemovedMembersText(const ProblemSetResult& set);
  void TellRemovedMembers(const ProblemSetResult& set);
  // After a confirmed run: the target selected in its pane, or the failure told.
  void ShowRunResult(const RunResult& result, Pane& targetPane, const std::string& target);
  // The error box of a command that failed (title "エラー", the stop icon).
  void ShowFailure(const std::string& text);

  RunContext& context_;
  Pane data_;
  Pane text_;
  QPushButton* toData_ = nullptr;
  QCheckBox* recognize_ = nullptr;
  QPushButton* toText_ = nullptr;
  std::array<QLabel*, kSummaryLabelCount> summary_{};
  QPushButton* outputImage_ = nullptr;
  QCheckBox* sameDirectory_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* help_ = nullptr;

  StretchLayout layout_{QSize()};
  std::string settingsPath_;
  QObject* enterPressedOn_ = nullptr;  // the list that saw the Enter key go down
  QPointer<QWidget> helpWindow_;
  CollectionOpener collectionOpener_;
  TextOpener textOpener_;
};

}  // namespace zeb
