/*
 * Cuts a collection's bytes into one record per slot and makes edited copies of them. Index runs
 * once, from the constructor, and fills both the record table, which the edits use, and the list
 * of readable problems, which the display uses. The edits are const and return new bytes, so a
 * change takes effect only when a new CollectionSlots is made from the result.
 */
#include "viewer/collection_slots.h"

#include <algorithm>

#include "kinds/kinds.h"
#include "platform/file.h"

namespace zeb::viewer {

Bytes EmptyRecord(const KindDescription& format) {
  return VisitProblemType(format.kind, [](auto type) { return ProblemTraits<decltype(type)>::EmptyRecord(); });
}

// Works on a copy with the new cells, turned into the kind's own problem type, which knows how its
// record is laid out.
Bytes RecordOf(const GridProblem& problem, const std::vector<std::uint8_t>& cells) {
  return VisitProblemType(problem.kind, [&](auto type) {
    using Traits = ProblemTraits<decltype(type)>;
    GridProblem edited = problem;
    edited.cells = cells;
    return Traits::StoredRecord(Traits::FromGrid(edited));
  });
}

CollectionSlots::CollectionSlots(const KindDescription& format, Bytes bytes)
    : format_(&format), bytes_(std::move(bytes)) {
  Index();
}

int CollectionSlots::slotCount() const { return format_ ? format_->slotCount : 0; }

// Walks the records from the end of the header. With a header of 16 bytes and records of 100, the
// offsets are 16, 116, 216 and so on. A length of 0 ends the walk, so records_ covers an unbroken
// run of slots from 0, and wholeSlots() is a valid upper bound for indexing it.
void CollectionSlots::Index() {
  std::size_t at = format_->header.size();
  VisitProblemType(format_->kind, [&](auto type) {
    while (static_cast<int>(records_.size()) < format_->slotCount) {
      const std::size_t length = ProblemTraits<decltype(type)>::RecordLength(bytes_, at);
      if (length == 0) break;
      records_.push_back({at, length});
      at += length;
    }
  });
  MemoryFile file(bytes_);
  file.Seek(static_cast<FileOffset>(format_->header.size()), SeekOrigin::kStart);
  format_->grid.readProblems(file, "", problems_);
  problemOfSlot_.assign(static_cast<std::size_t>(format_->slotCount), -1);
  // The problems are packed while the slots have gaps, so a map joins them: problems in slots 0
  // and 3 of five give 0, -1, -1, 1, -1.
  for (std::size_t i = 0; i < problems_.size(); ++i) {
    const int slot = problems_[i].slot;
    if (slot >= 0 && slot < format_->slotCount) problemOfSlot_[static_cast<std::size_t>(slot)] = static_cast<int>(i);
  }
}

const GridProblem* CollectionSlots::Problem(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(problemOfSlot_.size())) return nullptr;
  const int index = problemOfSlot_[static_cast<std::size_t>(slot)];
  return index < 0 ? nullptr : &problems_[static_cast<std::size_t>(index)];
}

// The new record may differ in length from the old one; what follows is then moved along, not
// overwritten.
std::optional<Bytes> CollectionSlots::WithRecord(int slot, const Bytes& record) const {
  if (slot < 0 || slot >= wholeSlots()) return std::nullopt;
  const Record& old = records_[static_cast<std::size_t>(slot)];
  Bytes edited(bytes_.begin(), bytes_.begin() + static_cast<long>(old.offset));
  edited.insert(edited.end(), record.begin(), record.end());
  edited.insert(edited.end(), bytes_.begin() + static_cast<long>(old.offset + old.size), bytes_.end());
  return edited;
}

// Overwrites in place, so the length stays the same. For a record at offset 16 of size 104 with
// 100 cells, writing starts at 16 + 104 - 100 = 20 and the 4 bytes before the cells are kept.
std::optional<Bytes> CollectionSlots::WithCells(int slot, const std::vector<std::uint8_t>& cells) const {
  const GridProblem* problem = Problem(slot);
  if (!problem || slot >= wholeSlots() || cells.size() != problem->cells.size()) return std::nullopt;
  const Record& record = records_[static_cast<std::size_t>(slot)];
  Bytes edited = bytes_;
  // The cells close the record in both kinds.
  std::copy(cells.begin(), cells.end(),
            edited.begin() + static_cast<long>(record.offset + record.size - cells.size()));
  return edited;
}

std::optional<Bytes> CollectionSlots::Emptied(int slot) const {
  return WithRecord(slot, EmptyRecord(*format_));
}

std::optional<Bytes> CollectionSlots::Swapped(int first, int second) const {
  if (first < 0 || second < 0 || first >= wholeSlots() || second >= wholeSlots()) return std::nullopt;
  if (first == second) return bytes_;
  // Sorting the two slots lets the pieces be copied in file order. With a at 10 of size 4 and b at
  // 20 of size 6, the result is bytes 0-9, 20-25, 14-19, 10-13, then 26 onwards. Records of
  // unequal size are fine, as the total length does not change.
  const int low = std::min(first, second), high = std::max(first, second);
  const Record& a = records_[static_cast<std::size_t>(low)];
  const Record& b = records_[static_cast<std::size_t>(high)];
  const auto at = [&](std::size_t offset) { return bytes_.begin() + static_cast<long>(offset); };
  Bytes swapped(bytes_.begin(), at(a.offset));
  swapped.insert(swapped.end(), at(b.offset), at(b.offset + b.size));
  swapped.insert(swapped.end(), at(a.offset + a.size), at(b.offset));
  swapped.insert(swapped.end(), at(a.offset), at(a.offset + a.size));
  swapped.insert(swapped.end(), at(b.offset + b.size), bytes_.end());
  return swapped;
}

}  // namespace zeb::viewer
