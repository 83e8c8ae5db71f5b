#pragma once
// Every problem of a collection file, read once for the drawn layout.

#include <string>
#include <vector>

#include "draw/grid_problem.h"
#include "collection/kind_description.h"
#include "collection/run_result.h"
#include "settings/run_context.h"

namespace zeb::draw {

struct CollectionGrids {
  RunResult run;  // kDone with `problems` the number read, or why none could be
  std::vector<GridProblem> problems;  // in slot order
};

// Refuses a collection that cannot be opened (a missing one is not made
// empty), upgrades it (as every run that reads one does), then reads each
// slot that holds a problem. An empty slot, and a NukaNuka record without cells
// or wider than a row may be, is left out; a slot cut short by the end of the
// file ends the collection there.
CollectionGrids ReadCollectionGrids(const RunContext& context, const KindDescription& kind,
                                          const std::string& settingsPath,
                                          const std::string& collectionPath);

// The problems of a collection as it is on disk, for a reader that must change
// nothing (a file manager's thumbnailer): a collection of the old layout is
// refused as one that cannot be read (kCannotUpgrade), never upgraded.
CollectionGrids ReadCurrentCollectionGrids(FileSystem& files, const KindDescription& kind,
                                           const std::string& collectionPath);

// The collection's name as its headers show it: the file name without its
// extension.
std::string CollectionName(const std::string& collectionPath);

}  // namespace zeb::draw
