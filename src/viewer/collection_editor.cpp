/*
 * Carries out the edits of a collection as replacements of the whole file's bytes. An edit method
 * computes the new bytes and passes them to Change, which has the keeper install them, hands the
 * resulting collection to the model, pushes an undo step holding the bytes before and after, and
 * emits Changed. Undo steps come back through Apply, which installs bytes without pushing another
 * step. The keeper's collection is what edits are computed from, so the model must be given it
 * again after each install or reload. When the file turns out to have changed on disk, the undo
 * steps are dropped, because their bytes describe the old file.
 */
#include "viewer/collection_editor.h"

#include <QCoreApplication>
#include <QMimeData>

#include "draw/solutions.h"
#include "platform/shift_jis.h"
#include "ui/command_messages.h"
#include "ui/failure_messages.h"
#include "ui/file_names.h"
#include "ui/message_text.h"
#include "viewer/board_picture.h"
#include "viewer/slot_change.h"
#include "viewer/slot_name.h"
#include "viewer/slot_text.h"

namespace zeb::viewer {

CollectionEditor::CollectionEditor(RunContext& context, const KindDescription& format,
                                   std::string settingsPath, std::string path, QObject* parent)
    : QObject(parent),
      context_(context),
      keeper_(context, format, std::move(settingsPath), std::move(path)),
      model_(this),
      undo_(this) {
  // The model only asks for a move when a problem is dropped; the change itself takes the same
  // path as the other edits.
  connect(&model_, &CollectionModel::MoveRequested, this, &CollectionEditor::Move);
}

bool CollectionEditor::Open() {
  const RunResult opened = keeper_.Open();
  if (!opened.ok()) {
    Tell(RunFailureMessage(opened), kMessageStopOk);
    return false;
  }
  model_.SetSlots(keeper_.collection());
  return true;
}

// A stop message also beeps and bears the failure title; the other styles bear the command title.
void CollectionEditor::Tell(const std::string& sjis, unsigned style) {
  if (style == kMessageStopOk) context_.services.Beep();
  context_.services.ShowMessage(sjis, style == kMessageStopOk ? FailureTitle() : CommandMessageTitle(),
                                style, MessageOwner::kNone);
}

bool CollectionEditor::Ask(const std::string& sjis) {
  return context_.services.ShowMessage(sjis, CommandMessageTitle(), kMessageQuestionYesNo,
                                       MessageOwner::kNone) == MessageAnswer::kYes;
}

void CollectionEditor::TellReloaded() {
  Tell(MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )はほかのプログラムによって変更されていました。\n\n"
                                                 "変更は書き込まず、ファイルを読み込み直しました。"),
                   {NameForMessage(keeper_.path())}),
       kMessageInformationOk);
}

void CollectionEditor::TellUnreachable(int slot) {
  Tell(MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )は%2の前で途切れているため、変更できません。"),
                   {NameForMessage(keeper_.path()), SlotNameForMessage(slot)}),
       kMessageStopOk);
}

// On success the keeper holds the new bytes but the model still shows the old ones: the caller
// must call SetSlots. After a change on disk, the model is brought up to date here.
bool CollectionEditor::Install(const Bytes& bytes) {
  const InstallResult installed = keeper_.Install(bytes);
  switch (installed.end) {
    case InstallEnd::kInstalled:
      return true;
    case InstallEnd::kChangedOnDisk:
      // The keeper has already read the file again at this point, so the steps' bytes no longer
      // fit what it holds.
      undo_.clear();
      model_.SetSlots(keeper_.collection());
      TellReloaded();
      return false;
    case InstallEnd::kFailed:
      Tell(RunFailureMessage(installed.run), kMessageStopOk);
      return false;
  }
  return false;
}

// `after` is empty when the new bytes could not be made for `slot`, which the user is told. False
// means that no step was pushed.
bool CollectionEditor::Change(const QString& text, std::optional<Bytes> after, int slot) {
  if (readOnly_) return false;
  if (!after) {
    TellUnreachable(slot);
    return false;
  }
  // Copied before Install, which replaces the keeper's collection; the undo step needs the old
  // bytes.
  Bytes before = keeper_.collection().bytes();
  // An edit that changes no byte writes nothing and leaves no step to undo.
  if (*after == before) return false;
  if (!Install(*after)) {
    // Sent on failure too, since Install may have reloaded the collection and the selection has to
    // follow.
    emit Changed(slot);
    return false;
  }
  model_.SetSlots(keeper_.collection());
  undo_.push(new SlotChange(*this, text, std::move(before), std::move(*after), slot));
  emit Changed(slot);
  return true;
}

void CollectionEditor::Apply(const Bytes& bytes, int slot) {
  if (Install(bytes)) {
    model_.SetSlots(keeper_.collection());
  } else if (undo_.count() > 0) {
    // The stack no longer matches the file: its steps cannot be taken. It is
    // emptied once the step that failed has returned.
    QMetaObject::invokeMethod(&undo_, &QUndoStack::clear, Qt::QueuedConnection);
  }
  emit Changed(slot);
}

bool CollectionEditor::EmptySlot(int slot) {
  if (!keeper_.collection().Problem(slot)) return false;
  // Slots count from 0 and are named from 1 with three digits: slot 2 reads 003.
  return Change(QCoreApplication::translate("CollectionEditor", "%1を削除").arg(slot + 1, 3, 10, QLatin1Char('0')),
                keeper_.collection().Emptied(slot), slot);
}

bool CollectionEditor::Move(int from, int to) {
  const CollectionSlots& collection = keeper_.collection();
  // Only the source must hold a problem; the target just has to be in range, whether occupied or
  // empty.
  if (from == to || to < 0 || to >= collection.slotCount() || !collection.Problem(from)) return false;
  return Change(QCoreApplication::translate("CollectionEditor", "%1を移動").arg(from + 1, 3, 10, QLatin1Char('0')),
                collection.Swapped(from, to), to);
}

bool CollectionEditor::Paste(int slot, const std::string& text) {
  const PastedProblem pasted =
      ReadPastedProblem(context_, keeper_.format(), keeper_.settingsPath(), text);
  // The text is read before the question below, so the user is not asked about replacing a problem
  // with text that cannot be pasted.
  if (!pasted.record) {
    Tell(pasted.error, kMessageStopOk);
    return false;
  }
  if (keeper_.collection().Problem(slot) &&
      !Ask(MessageText(QT_TRANSLATE_NOOP("Messages", "%1の問題を、貼り付ける問題( %2 )で置き換えますか?"),
                       {SlotNameForMessage(slot), pasted.format})))
    return false;
  return Change(QCoreApplication::translate("CollectionEditor", "%1に貼り付け").arg(slot + 1, 3, 10, QLatin1Char('0')),
                keeper_.collection().WithRecord(slot, *pasted.record), slot);
}

bool CollectionEditor::Put(int slot, const Bytes& record, const QString& text) {
  const std::optional<Bytes> after = keeper_.collection().WithRecord(slot, record);
  // Change returns false for equal bytes, but here a record already in place counts as success.
  // Missing bytes go on to Change, which tells the user.
  if (after && *after == keeper_.collection().bytes()) return true;
  return Change(text, after, slot);
}

std::vector<int> CollectionEditor::ProblemSlots() const {
  std::vector<int> held;
  for (const GridProblem& problem : keeper_.collection().problems()) held.push_back(problem.slot);
  return held;
}

// Gathers the solutions in one byte image and installs it once, so that a single undo takes them
// all back. Of five problems, three newly solved, one already filled in and one without a unique
// solution, it reports 3 solved and 1 left; the filled one is in neither count.
bool CollectionEditor::Solve(const std::vector<int>& chosen) {
  std::optional<Bytes> solved = keeper_.collection().bytes();
  int changed = 0, left = 0;
  for (const int slot : chosen) {
    const GridProblem* problem = keeper_.collection().Problem(slot);
    if (!problem) continue;
    std::vector<std::uint8_t> cells;
    const CheckResult* known = model_.Verdict(slot);
    // A verdict the model already has saves checking again; otherwise the problem is checked here,
    // before the method goes on, and `cells` receives the solution.
    const CheckResult verdict = known ? *known : draw::CheckProblem(*problem, cells);
    if (known && known->ok()) cells = model_.SolutionOf(slot);
    if (!verdict.ok() || cells.empty()) {
      ++left;
      continue;
    }
    if (cells == problem->cells) continue;
    // Built on the bytes gathered so far, not on the keeper's, or each solution would undo the one
    // before it.
    solved = CollectionSlots(keeper_.format(), *solved).WithCells(slot, cells);
    if (!solved) return false;
    ++changed;
  }
  const int first = chosen.empty() ? 0 : chosen.front();
  // With nothing changed no install is tried, yet the counts below are still told.
  if (changed > 0 && !Change(QCoreApplication::translate("CollectionEditor", "解く"), solved, first)) return false;
  std::string told = MessageText(QT_TRANSLATE_NOOP("Messages", "%1問を解きました。"), {std::to_string(changed)});
  if (left > 0)
    told += MessageText(QT_TRANSLATE_NOOP("Messages", "\n\n%1問は解が一つに決まらないか規則に反するため、そのままです。"),
                        {std::to_string(left)});
  Tell(told, kMessageInformationOk);
  return changed > 0;
}

// Null for an empty slot. The data has no parent, so the caller must take ownership or hand it on,
// as to the clipboard.
QMimeData* CollectionEditor::Copy(int slot) const {
  const GridProblem* problem = keeper_.collection().Problem(slot);
  if (!problem) return nullptr;
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(CopiedText(context_, keeper_.settingsPath(), *problem)));
  data->setImageData(GridImage(*problem, QSize(480, 480), false));
  return data;
}

bool CollectionEditor::NoticeChangeOnDisk() {
  if (readOnly_ || !keeper_.ChangedOnDisk()) return false;
  const RunResult reopened = keeper_.Open();
  undo_.clear();
  if (!reopened.ok()) {
    Tell(RunFailureMessage(reopened), kMessageStopOk);
    // True although the reading failed: the change was noticed, and the undo steps are gone either
    // way.
    return true;
  }
  model_.SetSlots(keeper_.collection());
  // Slots start at 0, so -1 names none to select.
  emit Changed(-1);
  return true;
}

}  // namespace zeb::viewer
