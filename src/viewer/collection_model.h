#pragma once
// CollectionModel: every slot of one collection as a list model, in slot
// order, empty collection too. Each slot gives its number, its size (NukaNuka), its
// thumbnail and its verdict; the verdicts are found by a VerdictRun and kept
// per problem, so that a problem that only moved keeps its verdict and its
// thumbnail. The model only shows: changes go through the window's commands,
// which hand the installed collection back to SetSlots.

#include <QAbstractListModel>
#include <QIcon>
#include <QImage>
#include <map>
#include <optional>
#include <vector>

#include "viewer/collection_slots.h"
#include "viewer/verdict_run.h"

namespace zeb::viewer {

class CollectionModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    kSlotRole = Qt::UserRole + 1,  // int, from 0
    kHoldsProblemRole,             // bool
    kVerdictWordRole,              // QString: 唯一解 ... 空き, 判定中
  };
  // The side of a thumbnail, in pixels.
  static constexpr int kThumbnailSide = 96;
  static constexpr const char* kSlotMimeType = "application/x-zebconv-slot";

  explicit CollectionModel(QObject* parent = nullptr);

  // Shows `collection`; the verdicts not known yet are looked for.
  void SetSlots(CollectionSlots collection);
  const CollectionSlots& collection() const { return collection_; }

  // The verdict of the problem in `slot`, once found.
  const CheckResult* Verdict(int slot) const;
  // The solution to show for `slot`: the stored one when the collection holds
  // it whole, else the one the checker found; empty when there is none.
  std::vector<std::uint8_t> SolutionOf(int slot) const;
  // The verdicts looked for again, every one (F5).
  void CheckAgain();
  VerdictRun& verdicts() { return run_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

  // The text that a screen reader reads of a slot: "問題番号001 唯一解".
  QString AccessibleText(int slot) const;

 signals:
  // A problem dragged from slot `from` onto slot `to`.
  void MoveRequested(int from, int to);
  void VerdictsChanged();

 private:
  struct Known {
    CheckResult verdict;
    std::vector<std::uint8_t> solved;
  };
  using Key = std::vector<std::uint8_t>;  // width, height, cells
  static Key KeyOf(const GridProblem& problem);
  void StartVerdicts(bool all);
  void TakeVerdict(int slot, const CheckResult& verdict, const std::vector<std::uint8_t>& solved);
  QString SlotText(int slot) const;
  // The verdict's word of a slot that holds a problem.
  QString WordOf(int slot) const;
  const QIcon& Thumbnail(const GridProblem& problem) const;
  static const QIcon& EmptyThumbnail();

  CollectionSlots collection_;
  std::map<Key, Known> known_;
  mutable std::map<Key, QIcon> thumbnails_;
  VerdictRun run_;
};

}  // namespace zeb::viewer
