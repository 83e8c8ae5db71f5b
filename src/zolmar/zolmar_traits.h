#pragma once
// The ZOLMAR kind as the code written over the problem type takes it
// (collection/problem_traits.h).

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "collection/grid_description.h"
#include "collection/problem_traits.h"
#include "platform/file.h"
#include "zolmar/zolmar_description.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

template <>
struct ProblemTraits<ZolmarProblem> {
  static const KindDescription& Description() { return ZolmarDescription(); }
  static constexpr int kCapacity = kZolmarSlots;
  static bool WriteRecord(File& file, const ZolmarProblem& problem);
  static bool WriteEmptyRecords(File& file, int count);
  static int ForEach(File& collection, const std::function<void(const ZolmarProblem&, int)>& take) {
    return ForEachZolmarProblem(collection, take);
  }
  // A slot cut short ends them, as it ends every reader of the file.
  static std::vector<ProblemPlace> PlacesOf(const std::vector<std::uint8_t>& bytes);
  static ZolmarProblem ProblemAt(const std::vector<std::uint8_t>& bytes, const ProblemPlace& place);
  static ZolmarProblem FromGrid(const GridProblem& grid);
  // The grid's bytes, in order, for telling two readings apart.
  template <class Take>
  static void ForEachGridByte(const ZolmarProblem& problem, Take take) {
    for (std::uint8_t cell : problem.cells) take(cell);
  }
  static bool SameGrid(const ZolmarProblem& a, const ZolmarProblem& b) { return a.cells == b.cells; }
  // Every solved cell is a digit: the solution can be told as givens.
  static constexpr bool kGivensFormOfSolution = true;
  // Problems handed to a solving job at a time: many of the quick 9x9 ones,
  // so that handing them over costs nothing beside solving them (measured:
  // 256 at a time gave half the speed of 2048 on a busy machine, each
  // hand-over waiting for a thread to be woken).
  static constexpr std::size_t kSolveBatch = 2048;
  static void AsGivens(ZolmarProblem& problem);
  static std::size_t RecordLength(const std::vector<std::uint8_t>& bytes, std::size_t at);
  // With the status of a problem read from text.
  static std::vector<std::uint8_t> StoredRecord(const ZolmarProblem& problem);
  static std::vector<std::uint8_t> EmptyRecord();
  static constexpr std::string_view kCopyFormat = "line";
  // Every 9x9 grid fits.
  static SlotFit FitOf(const ZolmarProblem&) { return {}; }
};

}  // namespace zeb
