#pragma once
// A collection file as the collection window keeps it: its bytes, cut into
// the header, one record per slot and whatever follows the last record. The
// edits of the window (empty a slot, put a problem into one, swap two) change
// only the records they concern, so every other byte of the file stays as it
// was when the collection is installed again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection/grid_description.h"
#include "collection/kind_description.h"
#include "collection/problem_traits.h"

namespace zeb::viewer {

using Bytes = std::vector<std::uint8_t>;

class CollectionSlots {
 public:
  CollectionSlots() = default;
  // `bytes` begins with the kind's header (LoadCollection makes sure of it).
  CollectionSlots(const KindDescription& format, Bytes bytes);

  const KindDescription* format() const { return format_; }
  const Bytes& bytes() const { return bytes_; }
  int slotCount() const;
  // How many collection the file holds whole: the rest are cut off by its end.
  int wholeSlots() const { return static_cast<int>(records_.size()); }

  // The problem in `slot`, as the drawn layout reads it; nullopt for an empty
  // slot, one the file does not reach, or a record no reader takes.
  const GridProblem* Problem(int slot) const;
  int problemCount() const { return static_cast<int>(problems_.size()); }
  const std::vector<GridProblem>& problems() const { return problems_; }

  // The bytes with the edit made; nullopt when the file does not hold `slot`
  // whole (a file cut short), so the edit cannot be made without guessing.
  std::optional<Bytes> Emptied(int slot) const;
  std::optional<Bytes> Swapped(int first, int second) const;
  std::optional<Bytes> WithRecord(int slot, const Bytes& record) const;
  // The slot's cells replaced by `cells` (as many as it has), the rest of its
  // record (a ZOLMAR status word, a NukaNuka size) kept.
  std::optional<Bytes> WithCells(int slot, const std::vector<std::uint8_t>& cells) const;

 private:
  struct Record {
    std::size_t offset;
    std::size_t size;
  };
  void Index();

  const KindDescription* format_ = nullptr;
  Bytes bytes_;
  std::vector<Record> records_;
  std::vector<GridProblem> problems_;
  std::vector<int> problemOfSlot_;  // index into problems_, or -1
};

// The record that stores `problem` in a slot, as the kind's text reader
// stores one: a ZOLMAR problem with the status of a problem read from text,
// a NukaNuka problem present with its size (ProblemTraits::StoredRecord).
template <class Problem>
Bytes RecordOf(const Problem& problem) {
  return ProblemTraits<Problem>::StoredRecord(problem);
}
// The record of an empty slot of the kind.
Bytes EmptyRecord(const KindDescription& format);
// The record of a drawn problem, with `cells` in place of its own.
Bytes RecordOf(const GridProblem& problem, const std::vector<std::uint8_t>& cells);

}  // namespace zeb::viewer
