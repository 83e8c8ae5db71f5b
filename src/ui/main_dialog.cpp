/*
 * Runs the main window, where a data pane and a text pane each list a directory and the commands
 * convert, import and print the files named there. The constructor takes the controls, connects
 * them and then fills them. Selecting a file copies its name into the pane's field, and the file
 * commands read that field, so a typed name works as well as a picked one. The data pane's type
 * list decides the puzzle kind for both directions. After a conversion the panes are listed again
 * before the result is shown, because showing it selects a row.
 */
#include "ui/main_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QToolTip>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "dialogs/dialog_template.h"
#include "kinds/kinds.h"
#include "kinds/kinds_settings.h"
#include "platform/file_operations.h"
#include "platform/paths.h"
#include "platform/shift_jis.h"
#include "platform/user_services.h"
#include "printer/print_destination.h"
#include "printer/print_job.h"
#include "settings/settings.h"
#include "ui/command_messages.h"
#include "ui/conversion_names.h"
#include "ui/directory_list.h"
#include "ui/failure_messages.h"
#include "ui/file_names.h"
#include "ui/help_window.h"
#include "ui/image/image_dialog.h"
#include "ui/main_template.h"
#include "ui/message_text.h"
#include "ui/option_summary.h"
#include "ui/public_format_question.h"
#include "ui/text_import.h"
#include "ui/type_lists.h"

namespace zeb {

namespace {

// The caller must have checked that this is a key press or release, since the cast is unchecked.
// Auto-repeats do not count, so holding Enter down cannot run a command over and over.
bool IsEnterKey(const QEvent* event) {
  const auto* key = static_cast<const QKeyEvent*>(event);
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat();
}

// The root directory is recorded as an empty string, so that record + "/" + name gives "/name"
// there too; only the display needs the slash.
QString DirectoryText(const std::string& record) {
  return record.empty() ? QStringLiteral("/") : DisplayName(record);
}

// The PDF file proposed for printing a collection: beside it, of its name.
std::string SuggestedPdfPath(const std::string& collectionPath) {
  const std::string_view name = BaseName(collectionPath);
  // Only the last extension is replaced: "a.b.xyz" gives "a.b.pdf". Without a dot rfind returns
  // npos, substr keeps the whole name, and "a" gives "a.pdf".
  const size_t dot = name.rfind('.');
  return SiblingPath(collectionPath, std::string(name.substr(0, dot)) + ".pdf");
}

}  // namespace

CMainDialog::CMainDialog(RunContext& context) : QDialog(nullptr), context_(context) {
  // The program's main window: minimisable, maximisable, closable, at least of
  // the template's size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The order matters: connecting needs the controls, and filling them comes after connecting, so
  // OnInitDialog has to block the signals whose handlers would store settings.
  TakeControls();
  ConnectControls();
  OnInitDialog();
}

CMainDialog::~CMainDialog() {
  // The children outlive this part of the object; their last focus changes
  // must not reach the handlers.
  for (const Pane* pane : {&data_, &text_}) {
    pane->list->viewport()->removeEventFilter(this);
    pane->list->removeEventFilter(this);
    pane->typeList->removeEventFilter(this);
  }
}

// Fetches each control of the template by its id and gives it an object name. The pointers stay
// owned by the dialog as their parent.
void CMainDialog::TakeControls() {
  const DialogControls controls = BuildDialog(*this, MainTemplate());
  // Both panes are taken alike, with the prefix telling their names apart: the fields become
  // "dataName" and "textName", the lists "dataList" and "textList".
  auto takePane = [&](Pane& pane, const QString& prefix, int frame, int field, int list, int label,
                      int type) {
    pane.frame = controls.Take<QGroupBox>(frame, prefix + QStringLiteral("Frame"));
    pane.field = controls.Take<QLineEdit>(field, prefix + QStringLiteral("Name"));
    pane.list = controls.Take<QListWidget>(list, prefix + QStringLiteral("List"));
    pane.label = controls.Take<QLabel>(label, prefix + QStringLiteral("Directory"));
    pane.typeList = controls.Take<QComboBox>(type, prefix + QStringLiteral("Type"));
  };
  takePane(data_, QStringLiteral("data"), IDC_DATA_FRAME, IDC_DATA_NAME, IDC_DATA_LIST,
           IDC_DATA_LABEL, IDC_DATA_TYPE);
  takePane(text_, QStringLiteral("text"), IDC_TEXT_FRAME, IDC_TEXT_NAME, IDC_TEXT_LIST,
           IDC_TEXT_LABEL, IDC_TEXT_TYPE);
  // What a screen reader calls the fields and lists, which have no caption of
  // their own.
  data_.field->setAccessibleName(QCoreApplication::translate("MAIN", "データファイル名"));
  data_.list->setAccessibleName(QCoreApplication::translate("MAIN", "データファイルの一覧"));
  text_.field->setAccessibleName(QCoreApplication::translate("MAIN", "テキストファイル名"));
  text_.list->setAccessibleName(QCoreApplication::translate("MAIN", "テキストファイルの一覧"));
  toData_ = controls.Take<QPushButton>(IDC_TO_DATA, QStringLiteral("toData"));
  recognize_ = controls.Take<QCheckBox>(IDC_RECOGNIZE, QStringLiteral("recognize"));
  toText_ = controls.Take<QPushButton>(IDC_TO_TEXT, QStringLiteral("toText"));
  // The summary labels have consecutive ids from IDC_SUMMARY_FIRST, while their object names count
  // from 1.
  for (int i = 0; i < kSummaryLabelCount; ++i) {
    summary_[static_cast<size_t>(i)] =
        controls.Take<QLabel>(IDC_SUMMARY_FIRST + i, QStringLiteral("summary%1").arg(i + 1));
  }
  outputImage_ = controls.Take<QPushButton>(IDC_OUTPUT_IMAGE, QStringLiteral("outputImage"));
  sameDirectory_ = controls.Take<QCheckBox>(IDC_SAME_DIRECTORY, QStringLiteral("sameDirectory"));
  exit_ = controls.Take<QPushButton>(IDC_EXIT, QStringLiteral("exit"));
  print_ = controls.Take<QPushButton>(IDC_PRINT, QStringLiteral("print"));
  help_ = controls.Take<QPushButton>(IDC_HELP, QStringLiteral("help"));
  // The window has no default button. Qt would make the first button that
  // takes the focus the default one for good; keyPressEvent presses the
  // focused button instead.
  for (QPushButton* button : {toData_, toText_, outputImage_, exit_, print_, help_})
    button->setAutoDefault(false);
  // Last, because it needs the pane and summary pointers filled above and the id lookup that lives
  // only as long as this method.
  MakeResizable(controls);
}

void CMainDialog::MakeResizable(const DialogControls& controls) {
  // The template's size is the least the window needs; what it gains goes to
  // the two panes, half each, and to the height of their frames and lists.
  // The commands between them keep their size and move with the left pane.
  layout_ = StretchLayout(size());
  // The size the template gave becomes the minimum, and QWIDGETSIZE_MAX lifts any upper limit.
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The four shares are, in order, for moving right, growing wider, moving down and growing
  // taller. When the window gains 100 pixels in width and 60 in height, the data list grows by 50
  // and 60, the text list also moves right by 50, and the type lists move down by 60 without
  // growing taller.
  for (const Pane* pane : {&data_, &text_}) {
    const Share move = pane == &data_ ? Share::kNone : Share::kFirstHalf;
    const Share grow = pane == &data_ ? Share::kFirstHalf : Share::kSecondHalf;
    layout_.Add(pane->frame, {move, grow, Share::kNone, Share::kAll});
    layout_.Add(pane->field, {move, grow, Share::kNone, Share::kNone});
    layout_.Add(pane->list, {move, grow, Share::kNone, Share::kAll});
    layout_.Add(pane->label, {move, grow, Share::kNone, Share::kNone});
    layout_.Add(pane->typeList, {move, grow, Share::kAll, Share::kNone});
    // A name wider than the list can be scrolled to, and read in its tooltip.
    pane->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tooltip events arrive at the viewport, while key and focus events arrive at the list itself,
    // so each needs the filter; ConnectControls installs the other one.
    pane->list->viewport()->installEventFilter(this);
    // A drop on the name field goes to the pane, not into the text.
    pane->field->setAcceptDrops(false);
  }
  for (const int id : {IDC_TO_DATA_FRAME, IDC_TO_DATA, IDC_RECOGNIZE, IDC_TO_TEXT_FRAME, IDC_TO_TEXT,
                       IDC_OUTPUT_IMAGE, IDC_SAME_DIRECTORY, IDC_EXIT, IDC_PRINT, IDC_HELP}) {
    layout_.Add(controls.At(id), {Share::kFirstHalf, Share::kNone, Share::kNone, Share::kNone});
  }
  for (QLabel* label : summary_) {
    layout_.Add(label, {Share::kFirstHalf, Share::kNone, Share::kNone, Share::kNone});
  }
  setAcceptDrops(true);
}

// The directory labels are shown again after the layout is applied, because their text is
// shortened to fit the label's new width.
void CMainDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layout_.Apply(size());
  ShowDirectory(data_);
  ShowDirectory(text_);
}

// Both lists share handlers through their pane. The handlers for programmatic changes matter here
// too: itemSelectionChanged fires when code selects a row, which DropFile relies on and
// ShowRunResult suppresses.
void CMainDialog::ConnectControls() {
  // A click on the entry already selected counts as a selection too.
  for (QListWidget* list : {data_.list, text_.list}) {
    const auto onSelChange =
        list == data_.list ? &CMainDialog::OnDataListSelChange : &CMainDialog::OnTextListSelChange;
    connect(list, &QListWidget::itemSelectionChanged, this, onSelChange);
    connect(list, &QListWidget::itemClicked, this, onSelChange);
    list->installEventFilter(this);  // Enter acts as a double click
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    const PaneId id = list == data_.list ? PaneId::kData : PaneId::kText;
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, id](const QPoint& at) { OpenPaneMenu(id, at); });
  }
  // A double click runs the conversion command, which itself enters the directory or drive when
  // such an entry is selected.
  connect(data_.list, &QListWidget::itemDoubleClicked, this, &CMainDialog::OnConvertToText);
  connect(text_.list, &QListWidget::itemDoubleClicked, this, &CMainDialog::OnConvertToData);
  // A type list re-lists its pane when an entry is chosen and when it loses
  // the focus.
  connect(data_.typeList, &QComboBox::activated, this, &CMainDialog::RefreshDataPane);
  // The activated signal comes from the user's choice only, not from setCurrentIndex, so code that
  // changes a type list has to list the pane itself.
  connect(text_.typeList, &QComboBox::activated, this, &CMainDialog::RefreshTextPane);
  data_.typeList->installEventFilter(this);
  text_.typeList->installEventFilter(this);

  connect(toData_, &QAbstractButton::clicked, this, &CMainDialog::OnConvertToData);
  // The check boxes act on a change of state, however it came: a click, the
  // space bar, or an assistive tool's toggle. The window's own changes of
  // their state are made with their signals blocked.
  connect(recognize_, &QAbstractButton::toggled, this, &CMainDialog::OnRecognizeCheck);
  connect(toText_, &QAbstractButton::clicked, this, &CMainDialog::OnConvertToText);
  connect(outputImage_, &QAbstractButton::clicked, this, &CMainDialog::OnOutputImage);
  connect(sameDirectory_, &QAbstractButton::toggled, this, &CMainDialog::OnSameDirectoryCheck);
  connect(exit_, &QAbstractButton::clicked, this, &CMainDialog::OnExit);
  connect(print_, &QAbstractButton::clicked, this, &CMainDialog::OnPrint);
  connect(help_, &QAbstractButton::clicked, this, &CMainDialog::OnHelp);
}

// What Enter does in a list: the same as a double click there, a conversion away from that pane.
void CMainDialog::ListCommand(const Pane& pane) {
  if (&pane == &data_) {
    OnConvertToText();
  } else {
    OnConvertToData();
  }
}

// Serves tooltips on the list viewports first, then keys on the lists and focus changes on both
// lists and type lists. Except for a tooltip shown and a menu opened from the keyboard, events go
// on to the control, so its own handling still takes place.
bool CMainDialog::eventFilter(QObject* watched, QEvent* event) {
  // A row's whole text as its tooltip, for names wider than the list; asked
  // of the row under the mouse, so that listing a large directory costs
  // nothing more.
  if (event->type() == QEvent::ToolTip) {
    for (const Pane* candidate : {&data_, &text_}) {
      if (watched != candidate->list->viewport()) continue;
      const auto* help = static_cast<QHelpEvent*>(event);
      if (const QListWidgetItem* row = candidate->list->itemAt(help->pos())) {
        QToolTip::showText(help->globalPos(), row->text(), candidate->list->viewport());
      } else {
        QToolTip::hideText();
      }
      return true;
    }
  }
  // Finds the pane that the watched control belongs to; an object of neither pane takes the
  // default path.
  const Pane* pane = nullptr;
  for (const Pane* candidate : {&data_, &text_}) {
    if (watched == candidate->list || watched == candidate->typeList) pane = candidate;
  }
  if (!pane) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      // Only the press is noted here; the command starts at the release.
      if (watched == pane->list && IsEnterKey(event)) enterPressedOn_ = watched;
      if (watched == pane->list && IsContextMenuKey(*static_cast<QKeyEvent*>(event))) {
        // The keyboard gives no mouse position, so the menu opens at the middle of the current
        // row. Without a current row the rectangle is invalid and the list's top left corner is
        // used.
        const QRect place = pane->list->visualItemRect(pane->list->currentItem());
        OpenPaneMenu(pane == &data_ ? PaneId::kData : PaneId::kText,
                     place.isValid() ? place.center() : QPoint(0, 0));
        return true;
      }
      break;
    case QEvent::KeyRelease:
      // Only an Enter that went down in this list: the release of the Enter
      // that closed a message box must not start the command again.
      if (IsEnterKey(event) && enterPressedOn_ == watched) {
        // Cleared before the command runs, because the command may open message boxes that handle
        // events of their own.
        enterPressedOn_ = nullptr;
        ListCommand(*pane);
      }
      break;
    case QEvent::FocusOut:
      // Losing the focus while Enter is down cancels the press, so a release that comes back later
      // starts nothing.
      if (enterPressedOn_ == watched) enterPressedOn_ = nullptr;
      // Opening the drop-down also takes the focus from the type list, with the popup reason;
      // listing the pane again at that moment would serve no choice.
      if (watched == pane->typeList &&
          static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (pane == &data_) {
          RefreshDataPane();
        } else {
          RefreshTextPane();
        }
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void CMainDialog::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused push button and commands nothing elsewhere; Esc
  // commands nothing: the window has no default button and no Cancel command.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The focus may be on no widget or on one that is not a push button; the cast then yields
      // null and Enter is swallowed. Accepting the event keeps QDialog from looking for a default
      // button.
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && !event->isAutoRepeat())
        button->click();
      event->accept();
      return;
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

// The window's close button ends the program the same way as the exit button, through the event
// loop's exit code 0.
void CMainDialog::closeEvent(QCloseEvent* event) {
  OnClose();
  event->accept();
}

bool CMainDialog::OnInitDialog() {
  // Starts as the bare file name, which EnsureSettingsFile may complete to a full path. The panes'
  // starting directory is derived from it below, so that call has to come first.
  settingsPath_ = kSettingsFileName;
  EnsureSettingsFile(context_.files, settingsPath_, AllSettings());
  // The type lists must be filled before ListPane runs, since it takes the file pattern from the
  // chosen entry.
  FillDataTypeList(*data_.typeList);
  FillTextTypeList(*text_.typeList);
  {
    // Restoring the stored state must not run OnSameDirectoryCheck, which would list the text pane
    // and write the setting back.
    const QSignalBlocker blocker(sameDirectory_);
    sameDirectory_->setChecked(ReadSetting(context_, setting::kSystemSame, settingsPath_) != 0);
  }
  const std::string start = SiblingPath(settingsPath_, "");
  // ListPane rather than RefreshPane, so that the option summary is read once below and not once
  // for each pane.
  for (Pane* pane : {&data_, &text_}) {
    pane->directory = start;
    ListPane(*pane);
  }
  UpdateOptionSummary(settingsPath_);
  data_.field->setFocus();
  return true;
}

// The text pane's type list only filters names; the kind comes from the data pane even when a text
// is the source.
PuzzleKind CMainDialog::SelectedKind() const { return GetSelectedFileType(*data_.typeList); }

// The path is a copy, so a change made to it while reading stays out of settingsPath_. The check
// box recognize_ is passed along because its state depends on the selected kind as well.
void CMainDialog::UpdateOptionSummary(std::string settingsPath) {
  ShowOptionSummary(ReadOptionSummary(context_, SelectedKind(), settingsPath), *recognize_,
                    summary_);
}

// ---------------------------------------------------------------------------
// The panes

const std::string& CMainDialog::DirectoryRecord(PaneId pane) const { return PaneOf(pane).directory; }

void CMainDialog::SetDirectoryRecord(PaneId pane, const std::string& directory) {
  PaneOf(pane).directory = directory;
}

std::string CMainDialog::FieldName(PaneId pane) const { return FieldName(PaneOf(pane)); }

void CMainDialog::SetFieldName(PaneId pane, const std::string& name) {
  SetFieldName(PaneOf(pane), name);
}

// Returns the bytes of the picked file name as long as the field still shows that name, because
// converting the displayed text back need not give the same bytes. Once the user edits the field,
// the text no longer matches and is converted as typed. An empty field never counts as picked.
std::string CMainDialog::FieldName(const Pane& pane) {
  const QString text = pane.field->text();
  if (!text.isEmpty() && text == pane.pickedText) return pane.pickedBytes;
  return TypedNameBytes(text);
}

// The bytes, their display text and the field are set together; FieldName compares the last two to
// decide whether the bytes still hold. Setting the field directly would leave a stale pair behind.
void CMainDialog::SetFieldName(Pane& pane, const std::string& name) {
  pane.pickedBytes = name;
  pane.pickedText = DisplayName(name);
  pane.field->setText(pane.pickedText);
}

// The record itself stays whole; only the label is shortened, and its tooltip gives the full path.
void CMainDialog::ShowDirectory(const Pane& pane) {
  const QString text = DirectoryText(pane.directory);
  // The end of a long path tells more than its start.
  pane.label->setText(pane.label->fontMetrics().elidedText(text, Qt::ElideLeft, pane.label->width()));
  pane.label->setToolTip(text);
}

// Lists the pane's directory through the pattern of its type list. The normalized record is stored
// back, so that the listing, the label and later path joins use the same form.
void CMainDialog::ListPane(Pane& pane) {
  std::string pattern;
  GetSelectedFileType(*pane.typeList, &pattern);
  pane.directory = NormalizeDirectoryRecord(pane.directory);
  FillDirectoryList(*pane.list, ListDirectory(context_.files, pane.directory, pattern));
  ShowDirectory(pane);
}

// The summary is refreshed along with the list because a new choice in the data pane's type list
// changes the kind, and with it the options shown.
void CMainDialog::RefreshPane(Pane& pane) {
  ListPane(pane);
  UpdateOptionSummary(settingsPath_);
}

void CMainDialog::RefreshDataPane() { RefreshPane(data_); }
void CMainDialog::RefreshTextPane() { RefreshPane(text_); }

// A file and no selection at all fall into one class, as both leave the command to the name in the
// field. That lets a typed name be converted with nothing selected.
CMainDialog::SelectionClass CMainDialog::Classify(const Pane& pane) const {
  switch (SelectedEntry(*pane.list).kind) {
    case DirSelection::kDrive:
      return SelectionClass::kDrive;
    case DirSelection::kDirectory:
      return SelectionClass::kDirectory;
    default:
      return SelectionClass::kFileOrNothing;
  }
}

// The field is cleared because its name belonged to the directory being left. With the
// same-directory box checked, the other pane gets the same treatment; it is refreshed directly
// rather than through this method, so the two panes do not call each other in turn.
void CMainDialog::EnterDirectory(Pane& pane, const std::string& directory) {
  SetFieldName(pane, "");
  pane.directory = directory;
  RefreshPane(pane);
  if (sameDirectory_->isChecked()) {
    Pane& other = Other(pane);
    SetFieldName(other, "");
    other.directory = directory;
    RefreshPane(other);
  }
}

void CMainDialog::NavigatePane(Pane& pane, SelectionClass selection) {
  // A drive entry carries a complete directory, any other is relative to the pane: "/home" and "a"
  // give "/home/a", and the empty root record gives "/a". The entry is copied first, because
  // entering the directory fills the list anew.
  const DirSelection entry = SelectedEntry(*pane.list);
  EnterDirectory(pane, selection == SelectionClass::kDrive ? entry.name
                                                           : pane.directory + "/" + entry.name);
}

void CMainDialog::NavigateDataPane(SelectionClass selection) { NavigatePane(data_, selection); }
void CMainDialog::NavigateTextPane(SelectionClass selection) { NavigatePane(text_, selection); }

// Also runs for a click on the row already selected, which puts its name back after the user has
// edited the field.
void CMainDialog::OnListSelChange(Pane& pane) {
  // A drive or directory entry leaves the field as it is.
  if (Classify(pane) != SelectionClass::kFileOrNothing) return;
  SetFieldName(pane, SelectedEntry(*pane.list).name);
}

void CMainDialog::OnDataListSelChange() { OnListSelChange(data_); }
void CMainDialog::OnTextListSelChange() { OnListSelChange(text_); }

// The option is stored under the selected kind's own key, so each choice of kind brings up the
// value kept for it when the summary is next updated.
void CMainDialog::OnRecognizeCheck() {
  const int value = recognize_->isChecked() ? 1 : 0;
  WriteSetting(context_.files, DescriptionOf(SelectedKind()).textInOption, value, settingsPath_);
}

// Runs on both changes of state: the text pane moves to the data pane's directory and loses its
// name, and the new state is stored. EnterDirectory reads the check box itself to keep the panes
// together afterwards.
void CMainDialog::OnSameDirectoryCheck() {
  SetFieldName(text_, "");
  text_.directory = data_.directory;
  RefreshTextPane();
  WriteSetting(context_.files, setting::kSystemSame, sameDirectory_->isChecked() ? 1 : 0,
               settingsPath_);
}

// ---------------------------------------------------------------------------
// Files dropped from a file manager

bool CMainDialog::Takes(const Pane& pane, const std::string& path) const {
  // Paths are kept as bytes in the file system's encoding and become a QString only for Qt's
  // calls.
  const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!info.isFile()) return false;
  return &pane != &data_ || KindOfCollectionName(path) != kKindNeither;
}

// Of several files dropped at once, the first one the pane accepts is used and the rest are
// ignored. URLs that name no local file are skipped.
std::optional<std::string> CMainDialog::DroppedFile(const Pane& pane, const QMimeData& data) const {
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    const std::string path = QFile::encodeName(url.toLocalFile()).toStdString();
    if (Takes(pane, path)) return path;
  }
  return std::nullopt;
}

// The frames' geometry is in the dialog's coordinates, like the drop position. Between the panes
// the result is null, and the drop is refused.
CMainDialog::Pane* CMainDialog::PaneAt(const QPoint& position) {
  for (Pane* pane : {&data_, &text_}) {
    if (pane->frame->geometry().contains(position)) return pane;
  }
  return nullptr;
}

void CMainDialog::dragEnterEvent(QDragEnterEvent* event) {
  // Taken anywhere over the window, so that the move over a pane is seen.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainDialog::dragMoveEvent(QDragMoveEvent* event) {
  const Pane* pane = PaneAt(event->position().toPoint());
  // Applies the same test as dropEvent, so the cursor shows beforehand whether a drop here will be
  // taken.
  if (pane && DroppedFile(*pane, *event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void CMainDialog::dropEvent(QDropEvent* event) {
  Pane* pane = PaneAt(event->position().toPoint());
  const std::optional<std::string> path = pane ? DroppedFile(*pane, *event->mimeData()) : std::nullopt;
  if (!path) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  DropFile(pane == &data_ ? PaneId::kData : PaneId::kText, *path);
}

// Shows a file in a pane as if the user had gone there: sets the type, enters the directory and
// selects the row. Returns false, with nothing changed, if the pane does not accept the file.
bool CMainDialog::DropFile(PaneId id, const std::string& path) {
  Pane& pane = PaneOf(id);
  if (!Takes(pane, path)) return false;
  // Made absolute because the path may come from the command line; the pane's directory must not
  // depend on the working directory.
  const std::string absolute =
      QFile::encodeName(QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absoluteFilePath())
          .toStdString();
  const std::string name(BaseName(absolute));
  if (&pane == &data_) {
    // The type is chosen before the directory is listed, since a listing for another kind's
    // pattern would leave the file out and there would be no row to select. Changing it in code
    // does not list the pane.
    SelectFileType(*data_.typeList, KindOfCollectionName(name));
    UpdateOptionSummary(settingsPath_);
  } else {
    std::string pattern;
    GetSelectedFileType(*text_.typeList, &pattern);
    // A file that the chosen type hides is shown with all the others.
    if (!MatchesPattern(name, pattern)) text_.typeList->setCurrentIndex(0);
  }
  // The focus first: leaving a type list re-lists its pane.
  pane.list->setFocus();
  EnterDirectory(pane, SiblingPath(absolute, ""));
  // After EnterDirectory, which empties the field and fills the list. The change of selection then
  // puts the name into the field through OnListSelChange.
  SelectFileEntry(*pane.list, name);
  return true;
}

// Tries the data pane, then the text pane, then a directory. A file of no known kind therefore
// lands in the text pane, and a path that is none of these gets an error message. Returns whether
// something was opened.
bool CMainDialog::OpenFile(const std::string& path) {
  if (DropFile(PaneId::kData, path)) {
    // A collection is shown in its own window too, where there is one.
    if (collectionOpener_) {
      const std::string absolute =
          QFile::encodeName(QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absoluteFilePath())
              .toStdString();
      // DropFile has already set the type list to this file's kind, so SelectedKind is right here.
      collectionOpener_(absolute, SelectedKind(), CollectionAction::kView);
    }
    return true;
  }
  if (DropFile(PaneId::kText, path)) return true;
  const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(path)));
  if (info.isDir()) {
    // The focus moves first, as in DropFile, so that leaving a type list cannot list the pane
    // again after it has changed directory.
    data_.list->setFocus();
    EnterDirectory(data_, NormalizeDirectoryRecord(QFile::encodeName(info.absoluteFilePath()).toStdString()));
    return true;
  }
  ShowError(MissingSourceMessage(NameForMessage(path)), data_.field);
  return false;
}

// ---------------------------------------------------------------------------
// The commands

void CMainDialog::ShowError(const std::string& text, QWidget* focus) {
  UserServices& services = context_.services;
  services.Beep();
  services.ShowMessage(text, CommandMessageTitle(), kMessageStopOk, MessageOwner::kMainWindow);
  // Set after the message is answered, so that the user can correct the name at once.
  focus->setFocus();
}

// Any answer but yes counts as a refusal. The flag yesFirst only chooses between the two sets of
// buttons.
bool CMainDialog::Confirm(const std::string& text, bool yesFirst) {
  return context_.services.ShowMessage(text, CommandMessageTitle(),
                                       yesFirst ? kMessageQuestionYesNoYesFirst : kMessageQuestionYesNo,
                                       MessageOwner::kMainWindow) == MessageAnswer::kYes;
}

// Turns the data pane's field into an existing file, leaving its lower-case name and its path in
// `source`. On false the user has already been told why, so callers simply return.
bool CMainDialog::CheckCollectionSource(CollectionSource& source) {
  source.name = LowerCaseName(FieldName(data_));
  if (source.name.empty()) {
    ShowError(NoNameMessage(), data_.field);
    return false;
  }
  std::string pattern;
  GetSelectedFileType(*data_.typeList, &pattern);
  const std::string extension = ExtensionOfPattern(pattern);
  // The extension of the selected kind is applied before the check below, which then refuses a
  // name that belongs to another kind.
  source.name = CompleteCollectionName(source.name, extension);
  if (!HoldsExtension(source.name, extension)) {
    ShowError(NotCollectionMessage(NameForMessage(source.name)), data_.field);
    return false;
  }
  const std::string& directory = data_.directory;
  // The name was lowered above, so the file on disk may be spelled differently; the path found is
  // the one to use from here on.
  const auto found = FindFileIgnoringCase(context_.files, directory, source.name);
  if (!found) {
    ShowError(MissingSourceMessage(NameForMessage(directory + "/" + source.name)), data_.field);
    return false;
  }
  source.path = *found;
  return true;
}

// Enters a selected directory or drive; otherwise converts the named collection into a text in the
// text pane's directory, after asking.
void CMainDialog::OnConvertToText() {
  if (const SelectionClass selection = Classify(data_); selection != SelectionClass::kFileOrNothing) {
    NavigateDataPane(selection);
    return;
  }
  CollectionSource source;
  if (!CheckCollectionSource(source)) return;
  const std::string target = PathIgnoringCase(context_.files, text_.directory, TextNameFor(source.name));
  // With both panes in one directory the two names can meet in one file, and converting would then
  // write over its own source. Checked before the question is asked.
  if (IsSameFile(context_.files, source.path, target)) {
    ShowError(SameFileMessage(target), data_.field);
    return;
  }
  std::optional<RunResult> result;
  if (Confirm(ToTextQuestion(NameForMessage(source.path), NameForMessage(target)))) {
    result = DescriptionOf(SelectedKind()).toText(context_, settingsPath_, source.path, target);
  }
  // Listed again even when the user declined. The result comes afterwards, since ShowRunResult
  // selects the target's row and a new file has none until then.
  RefreshDataPane();
  RefreshTextPane();
  if (result) ShowRunResult(*result, text_, target);
}

// The counterpart of OnConvertToText, with one choice more: the text may be taken in a public
// format, which can name the collection differently and spread it over several files.
void CMainDialog::OnConvertToData() {
  if (const SelectionClass selection = Classify(text_); selection != SelectionClass::kFileOrNothing) {
    NavigateTextPane(selection);
    return;
  }
  // Unlike a collection's name, a text's name gets no extension added; it has to be given in full,
  // though in any case.
  const std::string name = LowerCaseName(FieldName(text_));
  if (name.empty()) {
    ShowError(NoNameMessage(), text_.field);
    return;
  }
  std::string pattern;
  GetSelectedFileType(*data_.typeList, &pattern);
  pattern = LowerCaseName(pattern);
  const std::string extension = ExtensionOfPattern(pattern);
  // A name with the collection's own extension is no text to convert, so it is refused before the
  // file is looked for.
  if (HoldsExtension(name, extension)) {
    ShowError(CollectionGivenMessage(), text_.field);
    return;
  }
  const std::string& directory = text_.directory;
  const auto source = FindFileIgnoringCase(context_.files, directory, name);
  if (!source) {
    ShowError(MissingSourceMessage(NameForMessage(directory + "/" + name)), text_.field);
    return;
  }
  const std::string target = PathIgnoringCase(context_.files, data_.directory, CollectionNameFor(name, extension));
  if (IsSameFile(context_.files, *source, target)) {
    ShowError(SameFileMessage(target), text_.field);
    return;
  }
  // A text taken in a public format names its collection by its last
  // extension, which may be of any length, so the pane lists the result.
  const std::string imported =
      PathIgnoringCase(context_.files, data_.directory, ImportedCollectionNameFor(name, extension));
  std::optional<RunResult> result;
  // Follows the path that was really written, `target` or `imported`, so that the right row is
  // selected at the end.
  std::string written = target;
  std::optional<ProblemSetResult> set;
  if (Confirm(ToDataQuestion(NameForMessage(*source), NameForMessage(target), pattern))) {
    // A text that a public format reads otherwise may be taken in that format.
    const auto confirm = [this](const std::string& question, bool yesFirst) { return Confirm(question, yesFirst); };
    // If the public-format name would be the source file itself, that way is left out; the
    // ordinary conversion remains, whose target was checked above.
    if (!IsSameFile(context_.files, *source, imported)) {
      set = ConvertInPublicFormatOnRequest(context_, SelectedKind(), settingsPath_, imported, *source,
                                           NameForMessage(*source), confirm);
      // An empty value means the text was not taken in a public format, and the ordinary
      // conversion below does the work. A set that failed still counts as a result, so the text is
      // not converted a second time.
      if (set) {
        result = set->result;
        written = imported;
      }
    }
    // The collection's path comes before the text's.
    if (!result) {
      result = DescriptionOf(SelectedKind()).toCollection(context_, settingsPath_, target, *source);
    }
  }
  RefreshDataPane();
  RefreshTextPane();
  // Tells about a set only when it was written; a failed one is reported by ShowRunResult alone.
  if (set && set->result.ok()) TellImportedSet(*set, imported);
  if (result) ShowRunResult(*result, data_, written);
}

// Puts up to two facts into one message: that the problems filled several collections, and that
// older members were removed. A single collection with nothing removed needs no message.
void CMainDialog::TellImportedSet(const ProblemSetResult& set, const std::string& collection) {
  std::string text;
  if (set.collections > 1)
    text = ImportedSetMessage(set.problems, set.collections, NameForMessage(collection),
                              NameForMessage(SetMemberName(collection, set.collections)));
  if (!set.removed.empty()) text += (text.empty() ? "" : "\n") + RemovedMembersText(set);
  if (!text.empty())
    context_.services.ShowMessage(text, CommandMessageTitle(), kMessageInformationOk, MessageOwner::kMainWindow);
}

// The members of an earlier, larger set that the install removed.
std::string CMainDialog::RemovedMembersText(const ProblemSetResult& set) {
  // Names the first and the last removed member, so `removed` must not be empty; both callers
  // check that.
  return RemovedMembersMessage(static_cast<int>(set.removed.size()), NameForMessage(set.removed.front()),
                               NameForMessage(set.removed.back()));
}

// For the import command, whose own message already gives the counts of problems and collections.
void CMainDialog::TellRemovedMembers(const ProblemSetResult& set) {
  if (set.removed.empty()) return;
  context_.services.ShowMessage(RemovedMembersText(set), CommandMessageTitle(), kMessageInformationOk,
                                MessageOwner::kMainWindow);
}

void CMainDialog::ShowRunResult(const RunResult& result, Pane& targetPane,
                                const std::string& target) {
  // What the run mended on its way is told whatever came of the run.
  for (const UndoneAppend& notice : result.notices)
    context_.services.ShowMessage(NoticeMessage(notice), CommandMessageTitle(), kMessageInformationOk,
                                  MessageOwner::kMainWindow);
  if (result.ok()) {
    // Selecting the new or extended file leaves the field as it is.
    const QSignalBlocker blocker(targetPane.list);
    // The pane must have been listed since the run, or a newly created file has no row to select.
    SelectFileEntry(*targetPane.list, std::string(BaseName(target)));
    return;
  }
  ShowFailure(RunFailureMessage(result));
}

// For a run or print job that failed, as against ShowError for input the user can correct: it has
// a title of its own and does not direct the focus to a field.
void CMainDialog::ShowFailure(const std::string& text) {
  UserServices& services = context_.services;
  services.Beep();
  services.ShowMessage(text, FailureTitle(), kMessageStopOk, MessageOwner::kMainWindow);
}

void CMainDialog::OnOutputImage() {
  RunOutputImageDialog(this, context_.files, SelectedKind(), settingsPath_);
  // The kind's options may have changed, so the summary is read again; after Cancel this shows the
  // same values.
  UpdateOptionSummary(settingsPath_);
}

// Prints the collection named in the field. A selected directory is not entered here, unlike in
// the conversions.
void CMainDialog::OnPrint() {
  CollectionSource source;
  if (!CheckCollectionSource(source)) return;
  // Without a default printer the user is told so and chooses a printer or a
  // PDF file; cancelling that choice prints nothing.
  const auto choose = [&]() -> std::optional<PrintDestination> {
    context_.services.ShowMessage(NoPrinterMessage(), CommandMessageTitle(),
                                  kMessageInformationOk, MessageOwner::kMainWindow);
    return ChoosePrintDestination(this, SuggestedPdfPath(source.path));
  };
  const std::optional<PrintJobReport> report =
      PrintCollection(context_, this, SelectedKind(), settingsPath_, source.path, choose);
  // No report, or a cancelled job, ends without a message.
  if (!report || report->cancelled) return;
  // A failure to produce the pages is told first and hides a printing failure; the second branch
  // is for pages that were made but did not get printed.
  if (!report->pages.run.ok()) {
    ShowFailure(RunFailureMessage(report->pages.run));
  } else if (report->failed()) {
    ShowFailure(PrintFailureMessage(report->destination.kind == PrintDestination::Kind::kPdfFile,
                                    report->destination.name, report->failure.cause));
  }
}

// ---------------------------------------------------------------------------
// The lists' context menus

void CMainDialog::OpenPaneMenu(PaneId id, const QPoint& at) {
  Pane& pane = PaneOf(id);
  // Without an opener to receive the commands, the pane has no menu. The handlers below call the
  // openers unchecked and depend on this test.
  if (!(id == PaneId::kData ? static_cast<bool>(collectionOpener_) : static_cast<bool>(textOpener_))) return;
  // The row under the mouse becomes the current one, which copies its name into the field; the
  // menu's commands read the field, so they act on the row clicked.
  if (QListWidgetItem* row = pane.list->itemAt(at)) pane.list->setCurrentItem(row);
  // Directories, drives and an empty list get no menu.
  if (Classify(pane) != SelectionClass::kFileOrNothing || !pane.list->currentItem()) return;
  QMenu* menu = id == PaneId::kData
                    ? BuildCollectionMenu(this, [this](CollectionAction action) { OnCollectionAction(action); })
                    : BuildTextMenu(this, [this] { OnImportText(); }, [this] { OnViewText(); });
  // popup returns at once, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The position is relative to the viewport, not to the list with its frame.
  menu->popup(pane.list->viewport()->mapToGlobal(at));
}

void CMainDialog::OnViewText() {
  const std::string name = LowerCaseName(FieldName(text_));
  if (name.empty()) {
    ShowError(NoNameMessage(), text_.field);
    return;
  }
  const auto found = FindFileIgnoringCase(context_.files, text_.directory, name);
  if (!found) {
    ShowError(MissingSourceMessage(NameForMessage(text_.directory + "/" + name)), text_.field);
    return;
  }
  // The kind that the data pane's type list shows, as for a conversion.
  textOpener_(*found, SelectedKind());
}

// 取り込み: the text in a public format into the collection named as the
// public-format path of 変換 names it, overflowing into NAME-002 ... as one set.
void CMainDialog::OnImportText() {
  // Needs a full text name, as OnConvertToData does, but asks no question first: choosing the menu
  // entry is the request.
  const std::string name = LowerCaseName(FieldName(text_));
  if (name.empty()) {
    ShowError(NoNameMessage(), text_.field);
    return;
  }
  const auto source = FindFileIgnoringCase(context_.files, text_.directory, name);
  if (!source) {
    ShowError(MissingSourceMessage(NameForMessage(text_.directory + "/" + name)), text_.field);
    return;
  }
  std::string pattern;
  GetSelectedFileType(*data_.typeList, &pattern);
  const std::string extension = ExtensionOfPattern(LowerCaseName(pattern));
  // The path of the first collection; the import derives the further members of a set from it.
  const std::string collection =
      PathIgnoringCase(context_.files, data_.directory, ImportedCollectionNameFor(name, extension));
  const std::string textName = NameForMessage(*source);
  // Set by the import when no public format reads the text. It separates that case, which gets a
  // message, from a choice the user cancelled, which ends quietly with `done` empty.
  bool noFormat = false;
  const std::optional<TextImport> done = ImportTextInPublicFormat(
      context_, SelectedKind(), settingsPath_, collection, *source,
      [&](const std::vector<std::string>& formats) { return ChooseFormat(textName, formats); }, noFormat);
  RefreshDataPane();
  if (noFormat) ShowFailure(NoPublicFormatMessage(textName));
  if (!done) return;
  if (done->set.result.ok()) {
    const int count = done->set.collections;
    context_.services.ShowMessage(
        TextImportedMessage(textName, done->format, done->set.problems, count, NameForMessage(collection),
                            NameForMessage(SetMemberName(collection, count))),
        CommandMessageTitle(), kMessageInformationOk, MessageOwner::kMainWindow);
    TellRemovedMembers(done->set);
  }
  // Reached after success and failure alike: it selects the first collection's row or tells what
  // went wrong.
  ShowRunResult(done->set.result, data_, collection);
}

// The user's pick of the formats that read the text differently.
std::optional<std::size_t> CMainDialog::ChooseFormat(const std::string& text, const std::vector<std::string>& formats) {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("formatChoice"));
  dialog.setAccessibleName(QCoreApplication::translate("Messages", "取り込む形式"));
  dialog.setWindowTitle(QCoreApplication::translate("Messages", "取り込み"));
  // MessageText yields Shift_JIS, so it is converted before Qt shows it; the format names below
  // are UTF-8 already.
  dialog.setLabelText(QString::fromStdString(SjisToUtf8(
      MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )は複数の形式で読めます。取り込む形式を選んでください。"),
                  {text}))));
  QStringList names;
  for (const std::string& format : formats) names << QString::fromStdString(format);
  dialog.setComboBoxItems(names);
  dialog.setComboBoxEditable(false);
  dialog.setOkButtonText(QCoreApplication::translate("Messages", "取り込む"));
  dialog.setCancelButtonText(QCoreApplication::translate("Messages", "キャンセル"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The choice comes back as text and is turned into its index in `formats`, which the import
  // expects.
  const qsizetype at = names.indexOf(dialog.textValue());
  if (at < 0) return std::nullopt;
  return static_cast<std::size_t>(at);
}

// Passes the checked collection, its kind and the chosen action on to the opener; the window
// itself does nothing more with it.
void CMainDialog::OnCollectionAction(CollectionAction action) {
  CollectionSource source;
  if (!CheckCollectionSource(source)) return;
  collectionOpener_(source.path, SelectedKind(), action);
}

// ---------------------------------------------------------------------------
// The shell's handlers

void CMainDialog::OnHelp() {
  // Only one help window is open at a time; showNormal also brings back a minimized one. This
  // relies on helpWindow_ reading as null once the window has deleted itself on closing.
  if (helpWindow_) {
    helpWindow_->showNormal();
    helpWindow_->raise();
    helpWindow_->activateWindow();
    return;
  }
  // Looked for again at each request while no help window is open, so a document installed
  // meanwhile is found.
  const QString document = FindHelpDocument(HelpDirectories());
  if (document.isEmpty()) {
    UserServices& services = context_.services;
    services.Beep();
    services.ShowMessage(
        MessageText(QT_TRANSLATE_NOOP("Messages", "ヘルプファイル( %1 )が見つかりません。"),
                    {HelpFileName().toStdString()}),
        MessageText(QT_TRANSLATE_NOOP("Messages", "ヘルプ")), kMessageStopOk, MessageOwner::kMainWindow);
    return;
  }
  helpWindow_ = OpenHelpWindow(this, document);
}

// Ends the event loop directly, without passing through closeEvent.
void CMainDialog::OnExit() { QCoreApplication::exit(0); }

void CMainDialog::OnClose() { QCoreApplication::exit(0); }

}  // namespace zeb
