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

#include <cstddef>

namespace zeb {

template <class Problem>
struct ProblemTraits;

// Where a problem's cells lie in a collection's bytes.
struct ProblemPlace {
  int slot;
  std::size_t cells;  // offset of the first cell
};

}  // namespace zeb
