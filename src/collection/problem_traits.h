#pragma once
// What the code written once over a kind's problem type asks of the kind:
// each kind specialises ProblemTraits for its problem type in its own folder
// (zolmar/zolmar_traits.h, nukanuka/nukanuka_traits.h), and kinds/kinds.h
// brings every specialisation in. Members of each specialisation:
//   Description()              the kind's description (kind_description.h)
//   kCapacity                  slots of a collection
//   WriteRecord(file, p)       one version-2 record of the problem
//   WriteEmptyRecords(file, n) n empty records
//   ForEach(file, take)        every problem of a collection file, slot by slot
//   PlacesOf(bytes)            where a collection's problems lie in its bytes
//   ProblemAt(bytes, place)    the problem that lies there
//   FromGrid(grid)             a drawn grid's cells as a problem to solve
//   ForEachGridByte(p, take)   the bytes of the problem's grid, its size too
//   SameGrid(a, b)             whether two problems have one grid
//   kGivensFormOfSolution      whether a solution can be told as givens alone
//   AsGivens(p)                a solved problem with every cell a given
//   kSolveBatch                problems handed to a solving job at a time
//   RecordLength(bytes, at)    the length of the record at `at` of a collection's
//                              bytes, 0 when they end inside it
//   StoredRecord(p)            the record that stores p, as the kind's text reader stores one
//   EmptyRecord()              the record of an empty slot
//   kCopyFormat                the public format a problem is copied to the clipboard in
//   FitOf(p)                   whether a problem read from elsewhere fits a slot

#include <cstddef>

namespace zeb {

template <class Problem>
struct ProblemTraits;

// Where a problem's cells lie in a collection's bytes.
struct ProblemPlace {
  int slot;
  std::size_t cells;  // offset of the first cell
};

// Whether a problem read from elsewhere (a pasted text) fits a slot of its
// kind, and if not, why.
struct SlotFit {
  enum class Misfit { kNone, kNoCells, kTooWide };
  Misfit misfit = Misfit::kNone;
  int width = 0;      // kTooWide: the problem's width
  int mostWidth = 0;  // kTooWide: the widest problem a slot holds
};

}  // namespace zeb
