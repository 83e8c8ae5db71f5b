#pragma once
// The NukaNuka kind as the code written over the problem type takes it
// (collection/problem_traits.h).

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "collection/grid_description.h"
#include "collection/problem_traits.h"
#include "nukanuka/nukanuka_description.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_problem.h"
#include "platform/file.h"

namespace zeb {

template <>
struct ProblemTraits<NukaNukaProblem> {
  static const KindDescription& Description() { return NukaNukaDescription(); }
  static constexpr int kCapacity = kNukaNukaSlots;
  static bool WriteRecord(File& file, const NukaNukaProblem& problem);
  static bool WriteEmptyRecords(File& file, int count);
  static int ForEach(File& collection, const std::function<void(const NukaNukaProblem&, int)>& take) {
    return ForEachNukaNukaProblem(collection, take);
  }
  // A record cut short ends them; records the writers skip (empty, without
  // cells, wider than a row may be) are no problems.
  static std::vector<ProblemPlace> PlacesOf(const std::vector<std::uint8_t>& bytes);
  static NukaNukaProblem ProblemAt(const std::vector<std::uint8_t>& bytes, const ProblemPlace& place);
  static NukaNukaProblem FromGrid(const GridProblem& grid);
  // The grid's bytes, its size first, for telling two readings apart.
  template <class Take>
  static void ForEachGridByte(const NukaNukaProblem& problem, Take take) {
    take(problem.width);
    take(problem.height);
    for (std::uint8_t cell : problem.cells) take(cell);
  }
  static bool SameGrid(const NukaNukaProblem& a, const NukaNukaProblem& b) {
    return a.width == b.width && a.height == b.height && a.cells == b.cells;
  }
  // Walls and dots have no form as givens.
  static constexpr bool kGivensFormOfSolution = false;
  // One wall puzzle to a solving job at a time: one can be large and slow.
  static constexpr std::size_t kSolveBatch = 1;
  static void AsGivens(NukaNukaProblem&) {}
  static std::size_t RecordLength(const std::vector<std::uint8_t>& bytes, std::size_t at);
  // Present, with its size.
  static std::vector<std::uint8_t> StoredRecord(const NukaNukaProblem& problem);
  static std::vector<std::uint8_t> EmptyRecord();
  static constexpr std::string_view kCopyFormat = "url";
  // A grid without cells, or wider than a row of the text may be, has no slot.
  static SlotFit FitOf(const NukaNukaProblem& problem);
};

}  // namespace zeb
