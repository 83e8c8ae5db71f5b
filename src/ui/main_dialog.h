#pragma once
// CMainDialog: the program's main window, built from the template MAIN. Two
// file panes (collections left, text files right), the commands between them
// and the option summary.

#include <QDialog>
#include <QPointer>
#include <string>

#include "collection/puzzle_kind.h"

namespace zeb {

class CMainDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds the window from its template and initialises it (OnInitDialog):
  // the settings file is located or created, and both panes list the
  // directory that holds it.
  CMainDialog();
  ~CMainDialog() override;

  const std::string& settingsPath() const { return settingsPath_; }

  // What the list `listId` has selected: 0 a file or nothing, 1 a drive, 2 a
  // directory.
  int ClassifyListSelection(int listId) const;

  // Re-list a pane from its directory record and refresh the option summary.
  void RefreshDataPane();
  void RefreshTextPane();
  // Enter the drive (class 1) or directory (class 2) selected in the pane's
  // list; with the same-directory option on, the other pane follows.
  void NavigateDataPane(int selectionClass);
  void NavigateTextPane(int selectionClass);

  // The handlers of the message map.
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

  // The directory record of a pane (hidden label 104 or 109): the full path of
  // the listed directory, without a trailing "/"; the root is "".
  std::string DirectoryRecord(int recordId) const;
  void SetDirectoryRecord(int recordId, const std::string& directory);

  // The name in a file-name field (101 or 106) as bytes: a name picked from the
  // list keeps its bytes on disk, a typed one is encoded as the file system's.
  std::string FieldName(int fieldId) const;
  void SetFieldName(int fieldId, const std::string& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Esc asks for nothing: the window has no Cancel command.
  void reject() override {}

 private:
  struct Pane;
  enum class Notification { kClicked, kSelChange, kDblClk, kKillFocus };
  struct MessageMapEntry;
  static const Pane kDataPane;
  static const Pane kTextPane;
  static const MessageMapEntry kMessageMap[];

  bool OnInitDialog();
  void ConnectMessageMap();
  void Dispatch(int controlId, Notification code);

  void ListPane(const Pane& pane);
  void RefreshPane(const Pane& pane);
  void NavigatePane(const Pane& pane, const Pane& other, int selectionClass);
  void OnListSelChange(const Pane& pane);
  void ShowDirectory(const Pane& pane);

  // The checks that OnConvertToText and OnPrint share: the collection named in
  // the data pane, completed and found; false once the user has been told why not.
  struct CollectionSource {
    std::string name;  // lower-cased and completed
    std::string path;
  };
  bool CheckCollectionSource(CollectionSource& source);
  void ShowError(const std::string& text, int fieldId);
  bool Confirm(const std::string& text);

  std::string settingsPath_;
  QObject* enterPressedOn_ = nullptr;  // the list that saw the Enter key go down
  QPointer<QWidget> helpWindow_;
};

}  // namespace zeb
