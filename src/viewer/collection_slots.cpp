#include "viewer/collection_slots.h"

#include <algorithm>

#include "kinds/kinds.h"
#include "platform/file.h"

namespace zeb::viewer {
namespace {

int Word(const Bytes& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

void PutWord(Bytes& record, int value) {
  record.push_back(static_cast<std::uint8_t>(value & 0xFF));
  record.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The length of the record at `at`, or 0 when the file ends inside it.
std::size_t RecordLength(const ZolmarProblem&, const Bytes& bytes, std::size_t at) {
  if (at + 2 > bytes.size()) return 0;
  const std::size_t length = Word(bytes, at) == ZOL_STATUS_EMPTY ? 2 : 2 + kZolmarCells;
  return at + length <= bytes.size() ? length : 0;
}

std::size_t RecordLength(const NukaNukaProblem&, const Bytes& bytes, std::size_t at) {
  if (at + kNukaNukaRecordHeaderSize > bytes.size()) return 0;
  const std::size_t length =
      kNukaNukaRecordHeaderSize + static_cast<std::size_t>(bytes[at + 2]) * bytes[at + 3];
  return at + length <= bytes.size() ? length : 0;
}

Bytes EmptyRecordOf(const ZolmarProblem&) {
  Bytes record;
  PutWord(record, ZOL_STATUS_EMPTY);
  return record;
}

Bytes EmptyRecordOf(const NukaNukaProblem&) { return Bytes(kNukaNukaRecordHeaderSize, 0); }

}  // namespace

Bytes RecordOf(const ZolmarProblem& problem) {
  Bytes record;
  PutWord(record, ZOL_STATUS_FROM_TEXT);
  record.insert(record.end(), problem.cells.begin(), problem.cells.end());
  return record;
}

Bytes RecordOf(const NukaNukaProblem& problem) {
  Bytes record;
  PutWord(record, 1);
  record.push_back(problem.width);
  record.push_back(problem.height);
  record.insert(record.end(), problem.cells.begin(), problem.cells.end());
  return record;
}

Bytes EmptyRecord(const KindDescription& format) {
  return VisitProblemType(format.kind, [](auto kind) { return EmptyRecordOf(kind); });
}

Bytes RecordOf(const GridProblem& problem, const std::vector<std::uint8_t>& cells) {
  return VisitProblemType(problem.kind, [&](auto kind) {
    if constexpr (std::is_same_v<decltype(kind), ZolmarProblem>) {
      std::copy_n(cells.begin(), std::min<std::size_t>(cells.size(), kZolmarCells), kind.cells.begin());
    } else {
      kind.width = static_cast<std::uint8_t>(problem.width);
      kind.height = static_cast<std::uint8_t>(problem.height);
      kind.cells = cells;
    }
    return RecordOf(kind);
  });
}

CollectionSlots::CollectionSlots(const KindDescription& format, Bytes bytes)
    : format_(&format), bytes_(std::move(bytes)) {
  Index();
}

int CollectionSlots::slotCount() const { return format_ ? format_->slotCount : 0; }

void CollectionSlots::Index() {
  std::size_t at = format_->header.size();
  VisitProblemType(format_->kind, [&](auto kind) {
    while (static_cast<int>(records_.size()) < format_->slotCount) {
      const std::size_t length = RecordLength(kind, bytes_, at);
      if (length == 0) break;
      records_.push_back({at, length});
      at += length;
    }
  });
  MemoryFile file(bytes_);
  file.Seek(static_cast<FileOffset>(format_->header.size()), SeekOrigin::kStart);
  format_->grid.readProblems(file, "", problems_);
  problemOfSlot_.assign(static_cast<std::size_t>(format_->slotCount), -1);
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

std::optional<Bytes> CollectionSlots::WithRecord(int slot, const Bytes& record) const {
  if (slot < 0 || slot >= wholeSlots()) return std::nullopt;
  const Record& old = records_[static_cast<std::size_t>(slot)];
  Bytes edited(bytes_.begin(), bytes_.begin() + static_cast<long>(old.offset));
  edited.insert(edited.end(), record.begin(), record.end());
  edited.insert(edited.end(), bytes_.begin() + static_cast<long>(old.offset + old.size), bytes_.end());
  return edited;
}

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
