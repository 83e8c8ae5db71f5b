#include "ui/main_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/dialog_template.h"
#include "nukanuka/nukanuka_runs.h"
#include "platform/paths.h"
#include "platform/shift_jis.h"
#include "platform/user_services.h"
#include "printer/print_job.h"
#include "settings/settings.h"
#include "ui/command_messages.h"
#include "ui/conversion_names.h"
#include "ui/directory_list.h"
#include "ui/file_names.h"
#include "ui/help_window.h"
#include "ui/image/image_dialog.h"
#include "ui/main_template.h"
#include "ui/option_summary.h"
#include "ui/type_lists.h"
#include "zolmar/zolmar_runs.h"

namespace zeb {

// The controls of one pane.
struct CMainDialog::Pane {
  int field;
  int list;
  int label;
  int record;
  int typeList;
};

const CMainDialog::Pane CMainDialog::kDataPane{IDC_DATA_NAME, IDC_DATA_LIST, IDC_DATA_LABEL,
                                               IDC_DATA_RECORD, IDC_DATA_TYPE};
const CMainDialog::Pane CMainDialog::kTextPane{IDC_TEXT_NAME, IDC_TEXT_LIST, IDC_TEXT_LABEL,
                                               IDC_TEXT_RECORD, IDC_TEXT_TYPE};

struct CMainDialog::MessageMapEntry {
  int controlId;
  Notification code;
  void (CMainDialog::*handler)();
};

// Which handler each notification of the template's controls reaches. The
// close request arrives through closeEvent.
const CMainDialog::MessageMapEntry CMainDialog::kMessageMap[] = {
    {IDC_DATA_LIST, Notification::kSelChange, &CMainDialog::OnDataListSelChange},
    {IDC_DATA_LIST, Notification::kDblClk, &CMainDialog::OnConvertToText},
    {IDC_DATA_TYPE, Notification::kKillFocus, &CMainDialog::RefreshDataPane},
    {IDC_DATA_TYPE, Notification::kSelChange, &CMainDialog::RefreshDataPane},
    {IDC_TEXT_LIST, Notification::kSelChange, &CMainDialog::OnTextListSelChange},
    {IDC_TEXT_LIST, Notification::kDblClk, &CMainDialog::OnConvertToData},
    {IDC_TEXT_TYPE, Notification::kKillFocus, &CMainDialog::RefreshTextPane},
    {IDC_TEXT_TYPE, Notification::kSelChange, &CMainDialog::RefreshTextPane},
    {IDC_TO_DATA, Notification::kClicked, &CMainDialog::OnConvertToData},
    {IDC_RECOGNIZE, Notification::kClicked, &CMainDialog::OnRecognizeCheck},
    {IDC_TO_TEXT, Notification::kClicked, &CMainDialog::OnConvertToText},
    {IDC_OUTPUT_IMAGE, Notification::kClicked, &CMainDialog::OnOutputImage},
    {IDC_SAME_DIRECTORY, Notification::kClicked, &CMainDialog::OnSameDirectoryCheck},
    {IDC_EXIT, Notification::kClicked, &CMainDialog::OnExit},
    {IDC_PRINT, Notification::kClicked, &CMainDialog::OnPrint},
    {IDC_HELP, Notification::kClicked, &CMainDialog::OnHelp},
};

namespace {

bool IsEnterKey(const QEvent* event) {
  const auto* key = static_cast<const QKeyEvent*>(event);
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat();
}

QString DirectoryText(const std::string& record) {
  return record.empty() ? QStringLiteral("/") : DisplayName(record);
}

}  // namespace

CMainDialog::CMainDialog() : QDialog(nullptr) {
  // The program's main window: minimisable, closable, of the template's size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildDialog(*this, MainTemplate());
  ConnectMessageMap();
  OnInitDialog();
}

CMainDialog::~CMainDialog() {
  // The children outlive this part of the object; their last focus changes
  // must not reach the handlers.
  for (int id : {IDC_DATA_LIST, IDC_TEXT_LIST, IDC_DATA_TYPE, IDC_TEXT_TYPE}) {
    if (QWidget* control = DialogItem(*this, id)) control->removeEventFilter(this);
  }
}

void CMainDialog::ConnectMessageMap() {
  for (const MessageMapEntry& entry : kMessageMap) {
    const int id = entry.controlId;
    const Notification code = entry.code;
    QWidget* control = DialogItem(*this, id);
    auto dispatch = [this, id, code] { Dispatch(id, code); };
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      if (code == Notification::kClicked) connect(button, &QAbstractButton::clicked, this, dispatch);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      if (code == Notification::kSelChange) {
        // A click on the entry already selected counts as a selection too.
        connect(list, &QListWidget::itemSelectionChanged, this, dispatch);
        connect(list, &QListWidget::itemClicked, this, dispatch);
      } else if (code == Notification::kDblClk) {
        connect(list, &QListWidget::itemDoubleClicked, this, dispatch);
        list->installEventFilter(this);  // Enter acts as a double click
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      if (code == Notification::kSelChange) {
        connect(combo, &QComboBox::activated, this, dispatch);
      } else if (code == Notification::kKillFocus) {
        combo->installEventFilter(this);
      }
    }
  }
}

void CMainDialog::Dispatch(int controlId, Notification code) {
  for (const MessageMapEntry& entry : kMessageMap) {
    if (entry.controlId == controlId && entry.code == code) {
      (this->*entry.handler)();
      return;
    }
  }
}

bool CMainDialog::eventFilter(QObject* watched, QEvent* event) {
  const int id = watched->property("controlId").toInt();
  switch (event->type()) {
    case QEvent::KeyPress:
      if (IsEnterKey(event)) enterPressedOn_ = watched;
      break;
    case QEvent::KeyRelease:
      // Only an Enter that went down in this list: the release of the Enter
      // that closed a message box must not start the command again.
      if (IsEnterKey(event) && enterPressedOn_ == watched) {
        enterPressedOn_ = nullptr;
        Dispatch(id, Notification::kDblClk);
      }
      break;
    case QEvent::FocusOut:
      if (enterPressedOn_ == watched) enterPressedOn_ = nullptr;
      if (qobject_cast<QComboBox*>(watched) &&
          static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        Dispatch(id, Notification::kKillFocus);
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void CMainDialog::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc command nothing: the window has no default button and no
  // Cancel command.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void CMainDialog::closeEvent(QCloseEvent* event) {
  OnClose();
  event->accept();
}

bool CMainDialog::OnInitDialog() {
  settingsPath_ = kSettingsFileName;
  EnsureSettingsFile(settingsPath_);
  FillDataTypeList(*DialogItemAs<QComboBox>(*this, IDC_DATA_TYPE));
  FillTextTypeList(*DialogItemAs<QComboBox>(*this, IDC_TEXT_TYPE));
  DialogItemAs<QCheckBox>(*this, IDC_SAME_DIRECTORY)
      ->setChecked(ReadSetting(setting::kSystemSame, settingsPath_) != 0);
  const std::string start = SiblingPath(settingsPath_, "");
  for (const Pane* pane : {&kDataPane, &kTextPane}) {
    SetDirectoryRecord(pane->record, start);
    ListPane(*pane);
  }
  UpdateOptionSummary(*this, settingsPath_);
  DialogItem(*this, IDC_DATA_NAME)->setFocus();
  return true;
}

// ---------------------------------------------------------------------------
// The panes

std::string CMainDialog::DirectoryRecord(int recordId) const {
  const QWidget* record = DialogItem(*this, recordId);
  return record ? record->property("record").toByteArray().toStdString() : std::string();
}

void CMainDialog::SetDirectoryRecord(int recordId, const std::string& directory) {
  if (auto* record = DialogItemAs<QLabel>(*this, recordId)) {
    record->setProperty("record", QByteArray::fromStdString(directory));
    record->setText(DirectoryText(directory));
  }
}

std::string CMainDialog::FieldName(int fieldId) const {
  const auto* field = DialogItemAs<QLineEdit>(*this, fieldId);
  if (!field) return {};
  if (!field->text().isEmpty() && field->text() == field->property("nameText").toString())
    return field->property("nameBytes").toByteArray().toStdString();
  return TypedNameBytes(field->text());
}

void CMainDialog::SetFieldName(int fieldId, const std::string& name) {
  auto* field = DialogItemAs<QLineEdit>(*this, fieldId);
  const QString text = DisplayName(name);
  field->setProperty("nameBytes", QByteArray::fromStdString(name));
  field->setProperty("nameText", text);
  field->setText(text);
}

void CMainDialog::ShowDirectory(const Pane& pane) {
  auto* label = DialogItemAs<QLabel>(*this, pane.label);
  const QString text = DirectoryText(DirectoryRecord(pane.record));
  // The end of a long path tells more than its start.
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideLeft, label->width()));
  label->setToolTip(text);
}

void CMainDialog::ListPane(const Pane& pane) {
  std::string pattern;
  GetSelectedFileType(*this, pane.typeList, &pattern);
  const std::string directory = NormalizeDirectoryRecord(DirectoryRecord(pane.record));
  FillDirectoryList(*DialogItemAs<QListWidget>(*this, pane.list), ListDirectory(directory, pattern));
  SetDirectoryRecord(pane.record, directory);
  ShowDirectory(pane);
}

void CMainDialog::RefreshPane(const Pane& pane) {
  ListPane(pane);
  UpdateOptionSummary(*this, settingsPath_);
}

void CMainDialog::RefreshDataPane() { RefreshPane(kDataPane); }
void CMainDialog::RefreshTextPane() { RefreshPane(kTextPane); }

int CMainDialog::ClassifyListSelection(int listId) const {
  const auto* list = DialogItemAs<QListWidget>(*this, listId);
  switch (list ? SelectedEntry(*list).kind : DirSelection::kNothing) {
    case DirSelection::kDrive:
      return 1;
    case DirSelection::kDirectory:
      return 2;
    default:
      return 0;
  }
}

void CMainDialog::NavigatePane(const Pane& pane, const Pane& other, int selectionClass) {
  SetFieldName(pane.field, "");
  const DirSelection selection = SelectedEntry(*DialogItemAs<QListWidget>(*this, pane.list));
  const std::string directory = selectionClass == 1
                                    ? selection.name
                                    : DirectoryRecord(pane.record) + "/" + selection.name;
  SetDirectoryRecord(pane.record, directory);
  RefreshPane(pane);
  if (DialogItemAs<QCheckBox>(*this, IDC_SAME_DIRECTORY)->isChecked()) {
    SetFieldName(other.field, "");
    SetDirectoryRecord(other.record, directory);
    RefreshPane(other);
  }
}

void CMainDialog::NavigateDataPane(int selectionClass) {
  NavigatePane(kDataPane, kTextPane, selectionClass);
}

void CMainDialog::NavigateTextPane(int selectionClass) {
  NavigatePane(kTextPane, kDataPane, selectionClass);
}

void CMainDialog::OnListSelChange(const Pane& pane) {
  // A drive or directory entry leaves the field as it is.
  if (ClassifyListSelection(pane.list) != 0) return;
  const DirSelection selection = SelectedEntry(*DialogItemAs<QListWidget>(*this, pane.list));
  SetFieldName(pane.field, selection.name);
}

void CMainDialog::OnDataListSelChange() { OnListSelChange(kDataPane); }
void CMainDialog::OnTextListSelChange() { OnListSelChange(kTextPane); }

void CMainDialog::OnRecognizeCheck() {
  const int value = DialogItemAs<QCheckBox>(*this, IDC_RECOGNIZE)->isChecked() ? 1 : 0;
  WriteSetting(SelectedKind(*this) == kKindZolmar ? setting::kZolmarInZero
                                                  : setting::kNukaNukaInKeisen,
               value, settingsPath_);
}

void CMainDialog::OnSameDirectoryCheck() {
  SetFieldName(IDC_TEXT_NAME, "");
  SetDirectoryRecord(IDC_TEXT_RECORD, DirectoryRecord(IDC_DATA_RECORD));
  RefreshTextPane();
  const int value = DialogItemAs<QCheckBox>(*this, IDC_SAME_DIRECTORY)->isChecked() ? 1 : 0;
  WriteSetting(setting::kSystemSame, value, settingsPath_);
}

// ---------------------------------------------------------------------------
// The commands

void CMainDialog::ShowError(const std::string& text, int fieldId) {
  UserServices& services = CurrentUserServices();
  services.Beep();
  services.ShowMessage(text, CommandMessageTitle(), kMessageStopOk, MessageOwner::kMainWindow);
  DialogItem(*this, fieldId)->setFocus();
}

bool CMainDialog::Confirm(const std::string& text) {
  return CurrentUserServices().ShowMessage(text, CommandMessageTitle(), kMessageQuestionYesNo,
                                           MessageOwner::kMainWindow) == MessageAnswer::kYes;
}

bool CMainDialog::CheckCollectionSource(CollectionSource& source) {
  source.name = LowerCaseName(FieldName(IDC_DATA_NAME));
  if (source.name.empty()) {
    ShowError(NoNameMessage(), IDC_DATA_NAME);
    return false;
  }
  std::string pattern;
  GetSelectedFileType(*this, IDC_DATA_TYPE, &pattern);
  const std::string extension = ExtensionOfPattern(pattern);
  source.name = CompleteCollectionName(source.name, extension);
  if (!HoldsExtension(source.name, extension)) {
    ShowError(NotCollectionMessage(NameForMessage(source.name)), IDC_DATA_NAME);
    return false;
  }
  const std::string directory = DirectoryRecord(IDC_DATA_RECORD);
  const auto found = FindFileIgnoringCase(directory, source.name);
  if (!found) {
    ShowError(MissingSourceMessage(NameForMessage(directory + "/" + source.name)), IDC_DATA_NAME);
    return false;
  }
  source.path = *found;
  return true;
}

void CMainDialog::OnConvertToText() {
  if (const int cls = ClassifyListSelection(IDC_DATA_LIST); cls != 0) {
    NavigateDataPane(cls);
    return;
  }
  CollectionSource source;
  if (!CheckCollectionSource(source)) return;
  const std::string target = PathIgnoringCase(DirectoryRecord(IDC_TEXT_RECORD), TextNameFor(source.name));
  if (Confirm(ToTextQuestion(NameForMessage(source.path), NameForMessage(target)))) {
    if (SelectedKind(*this) == kKindZolmar) {
      ZolmarToText(settingsPath_, source.path, target);
    } else {
      NukaNukaToText(settingsPath_, source.path, target);
    }
  }
  RefreshDataPane();
  RefreshTextPane();
}

void CMainDialog::OnConvertToData() {
  if (const int cls = ClassifyListSelection(IDC_TEXT_LIST); cls != 0) {
    NavigateTextPane(cls);
    return;
  }
  const std::string name = LowerCaseName(FieldName(IDC_TEXT_NAME));
  if (name.empty()) {
    ShowError(NoNameMessage(), IDC_TEXT_NAME);
    return;
  }
  std::string pattern;
  GetSelectedFileType(*this, IDC_DATA_TYPE, &pattern);
  pattern = LowerCaseName(pattern);
  const std::string extension = ExtensionOfPattern(pattern);
  if (HoldsExtension(name, extension)) {
    ShowError(CollectionGivenMessage(), IDC_TEXT_NAME);
    return;
  }
  const std::string directory = DirectoryRecord(IDC_TEXT_RECORD);
  const auto source = FindFileIgnoringCase(directory, name);
  if (!source) {
    ShowError(MissingSourceMessage(NameForMessage(directory + "/" + name)), IDC_TEXT_NAME);
    return;
  }
  const std::string target =
      PathIgnoringCase(DirectoryRecord(IDC_DATA_RECORD), CollectionNameFor(name, extension));
  if (Confirm(ToDataQuestion(NameForMessage(*source), NameForMessage(target), pattern))) {
    // The collection's path comes before the text's.
    if (SelectedKind(*this) == kKindZolmar) {
      TextToZolmar(settingsPath_, target, *source);
    } else {
      TextToNukaNuka(settingsPath_, target, *source);
    }
  }
  RefreshDataPane();
  RefreshTextPane();
}

void CMainDialog::OnOutputImage() {
  RunOutputImageDialog(this, SelectedKind(*this), settingsPath_);
  UpdateOptionSummary(*this, settingsPath_);
}

void CMainDialog::OnPrint() {
  CollectionSource source;
  if (!CheckCollectionSource(source)) return;
  PrintCollection(this, SelectedKind(*this), settingsPath_, source.path);
}

// ---------------------------------------------------------------------------
// The shell's handlers

void CMainDialog::OnHelp() {
  if (helpWindow_) {
    helpWindow_->showNormal();
    helpWindow_->raise();
    helpWindow_->activateWindow();
    return;
  }
  const QString document = FindHelpDocument(HelpDirectories());
  if (document.isEmpty()) {
    UserServices& services = CurrentUserServices();
    services.Beep();
    services.ShowMessage(Utf8ToSjis(std::string("ヘルプファイル( ") + kHelpFileName +
                                    " )が見つかりません。"),
                         Utf8ToSjis("ヘルプ"), kMessageStopOk, MessageOwner::kMainWindow);
    return;
  }
  helpWindow_ = OpenHelpWindow(this, document);
}

void CMainDialog::OnExit() { QCoreApplication::exit(0); }

void CMainDialog::OnClose() { QCoreApplication::exit(0); }

}  // namespace zeb
