/*
 * Presents a collection's slots as a flat list and keeps what is costly to find, verdicts and
 * thumbnails, in maps keyed by the grid's content. SetSlots takes a new collection, refreshes the
 * rows and starts a run over the problems without a known verdict; each result comes back through
 * TakeVerdict, which stores it and refreshes its row. Because the keys hold content and not slot
 * numbers, moving a problem or undoing an edit finds the earlier results again. A drop changes
 * nothing here: it becomes a MoveRequested signal, and the outcome arrives through SetSlots.
 */
#include "viewer/collection_model.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QPixmap>

#include "draw/grid_problem.h"
#include "kinds/kinds.h"
#include "viewer/board_picture.h"
#include "viewer/slot_name.h"
#include "viewer/verdict_words.h"

namespace zeb::viewer {
namespace {

// The size of a problem whose kind has grids of more than one size: 10×12.
QString SizeText(const GridProblem& problem) {
  // An empty text tells the callers to leave the size and its space out.
  if (DescriptionOf(problem.kind).grid.fixedSide) return {};
  return QStringLiteral("%1×%2").arg(problem.width).arg(problem.height);
}

}  // namespace

CollectionModel::CollectionModel(QObject* parent) : QAbstractListModel(parent) {
  connect(&run_, &VerdictRun::VerdictFound, this, &CollectionModel::TakeVerdict);
  // A cancelled run leaves its problems unchecked, and their slots say so.
  connect(&run_, &VerdictRun::Finished, this, [this] {
    // An empty collection has no last row, and index(-1) would be invalid.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
  });
}

// The sides are part of the key because 2×6 and 3×4 grids both have 12 cells. A 3×4 grid gives 14
// bytes: 3, 4, then its cells. Each side takes one byte, which tells sides up to 255 apart.
CollectionModel::Key CollectionModel::KeyOf(const GridProblem& problem) {
  Key key(problem.cells.size() + 2);
  key[0] = static_cast<std::uint8_t>(problem.width);
  key[1] = static_cast<std::uint8_t>(problem.height);
  std::copy(problem.cells.begin(), problem.cells.end(), key.begin() + 2);
  return key;
}

void CollectionModel::SetSlots(CollectionSlots collection) {
  // With the same number of slots the rows are only refreshed, so a view keeps its selection and
  // scroll position; a reset would lose them. Compared before the move below replaces the old
  // collection.
  const bool sameShape = collection.slotCount() == collection_.slotCount();
  if (!sameShape) beginResetModel();
  collection_ = std::move(collection);
  if (sameShape) {
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
  } else {
    endResetModel();
  }
  StartVerdicts(false);
}

void CollectionModel::CheckAgain() {
  // The thumbnails stay, as they depend on the cells alone and not on a verdict.
  known_.clear();
  if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
  StartVerdicts(true);
}

void CollectionModel::StartVerdicts(bool all) {
  std::vector<GridProblem> unknown;
  for (const GridProblem& problem : collection_.problems()) {
    // Two slots with the same unknown grid are both listed, since the key becomes known only when
    // a verdict arrives.
    if (all || !known_.count(KeyOf(problem))) unknown.push_back(problem);
  }
  run_.Start(unknown);
  emit VerdictsChanged();
}

void CollectionModel::TakeVerdict(int slot, const CheckResult& verdict,
                                  const std::vector<std::uint8_t>& solved) {
  const GridProblem* problem = collection_.Problem(slot);
  if (!problem) return;
  // Another slot with the same grid finds this verdict too, though only this row is refreshed now;
  // the others are when the run finishes.
  known_[KeyOf(*problem)] = Known{verdict, solved};
  const QModelIndex changed = index(slot);
  emit dataChanged(changed, changed);
  emit VerdictsChanged();
}

// Null for an empty slot as well as for a verdict not found yet. The pointer leads into known_: it
// outlives later insertions, but not CheckAgain, which clears the map.
const CheckResult* CollectionModel::Verdict(int slot) const {
  const GridProblem* problem = collection_.Problem(slot);
  if (!problem) return nullptr;
  const auto found = known_.find(KeyOf(*problem));
  return found == known_.end() ? nullptr : &found->second.verdict;
}

std::vector<std::uint8_t> CollectionModel::SolutionOf(int slot) const {
  const GridProblem* problem = collection_.Problem(slot);
  if (!problem) return {};
  // A solution stored in the collection comes first and needs no verdict, so it can be shown
  // before the run gets to the problem.
  if (draw::HoldsSolution(*problem, problem->cells)) return problem->cells;
  const auto found = known_.find(KeyOf(*problem));
  return found == known_.end() ? std::vector<std::uint8_t>{} : found->second.solved;
}

int CollectionModel::rowCount(const QModelIndex& parent) const {
  // A list has no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : collection_.slotCount();
}

QString CollectionModel::SlotText(int slot) const {
  const GridProblem* problem = collection_.Problem(slot);
  if (!problem) return SlotNumber(slot) + QLatin1Char(' ') + EmptyWord();
  QString text = SlotNumber(slot);
  if (const QString size = SizeText(*problem); !size.isEmpty()) text += QLatin1Char(' ') + size;
  return text + QLatin1Char(' ') + WordOf(slot);
}

QString CollectionModel::AccessibleText(int slot) const {
  const GridProblem* problem = collection_.Problem(slot);
  QString text = SlotName(slot);
  if (!problem) return text + QLatin1Char(' ') + EmptyWord();
  if (const QString size = SizeText(*problem); !size.isEmpty()) text += QLatin1Char(' ') + size;
  const CheckResult* verdict = Verdict(slot);
  // A found verdict is read as a sentence; until then the short word for pending or unchecked
  // stands in.
  return text + QLatin1Char(' ') + (verdict ? VerdictSentence(*verdict) : WordOf(slot));
}

// A blank of a thumbnail's size, so that an empty slot's text stands where
// every other slot's does.
const QIcon& CollectionModel::EmptyThumbnail() {
  // Made on first use, because a QPixmap needs the GUI application to exist already. Every empty
  // slot then shares it.
  static const QIcon blank = [] {
    QPixmap pixmap(kThumbnailSide, kThumbnailSide);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
  }();
  return blank;
}

QString CollectionModel::WordOf(int slot) const {
  if (const CheckResult* verdict = Verdict(slot)) return VerdictWord(*verdict);
  // Without a verdict the word depends on the run, so the same slot goes from pending to unchecked
  // when a run ends before reaching it.
  return run_.running() ? PendingWord() : UncheckedWord();
}

const QIcon& CollectionModel::Thumbnail(const GridProblem& problem) const {
  // One lookup both finds and inserts: a new entry holds an empty icon until it is drawn below.
  // The map is mutable because data() is const, and its references stay valid as it grows.
  auto [it, inserted] = thumbnails_.try_emplace(KeyOf(problem));
  if (inserted)
    it->second = QIcon(QPixmap::fromImage(GridImage(problem, QSize(kThumbnailSide, kThumbnailSide), false)));
  return it->second;
}

QVariant CollectionModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int slot = index.row();
  const GridProblem* problem = collection_.Problem(slot);
  switch (role) {
    case Qt::DisplayRole:
      return SlotText(slot);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
      return AccessibleText(slot);
    case Qt::DecorationRole:
      if (!problem) return EmptyThumbnail();
      return Thumbnail(*problem);
    case kSlotRole:
      return slot;
    case kHoldsProblemRole:
      return problem != nullptr;
    case kVerdictWordRole:
      return problem ? WordOf(slot) : EmptyWord();
    default:
      return {};
  }
}

Qt::ItemFlags CollectionModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // An empty slot takes drops but cannot be dragged, having no problem to move.
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
  if (collection_.Problem(index.row())) flags |= Qt::ItemIsDragEnabled;
  return flags;
}

QStringList CollectionModel::mimeTypes() const { return {QString::fromLatin1(kSlotMimeType)}; }

QMimeData* CollectionModel::mimeData(const QModelIndexList& indexes) const {
  // A drag carries a single slot; for several, or none, null means no drag.
  if (indexes.size() != 1) return nullptr;
  auto* data = new QMimeData;
  // The slot number travels as decimal text, such as "4", which dropMimeData reads back.
  data->setData(QString::fromLatin1(kSlotMimeType), QByteArray::number(indexes.front().row()));
  return data;
}

bool CollectionModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                      const QModelIndex& parent) const {
  // A valid parent means a drop onto a slot; a drop between slots or on the empty area has none
  // and is refused.
  return data && action == Qt::MoveAction && parent.isValid() &&
         data->hasFormat(QString::fromLatin1(kSlotMimeType));
}

bool CollectionModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                   int column, const QModelIndex& parent) {
  if (!canDropMimeData(data, action, row, column, parent)) return false;
  bool ok = false;
  const int from = data->data(QString::fromLatin1(kSlotMimeType)).toInt(&ok);
  // toInt gives 0 on failure, so `ok` is what tells unreadable data from slot 0. A problem dropped
  // on its own slot asks for nothing.
  if (!ok || from == parent.row()) return false;
  emit MoveRequested(from, parent.row());
  // The move is the window's command; the view removes nothing.
  return false;
}

}  // namespace zeb::viewer
