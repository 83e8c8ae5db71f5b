/*
 * Loads a collection's bytes into memory and turns them into grids with the reader that the kind's
 * description supplies. One way in opens the collection with a run context and settings and
 * refuses a missing one; the other just loads what is on disk. Both hand the bytes on to the same
 * parsing step only after the load succeeded, and that step then replaces the load's result with
 * its own.
 */
#include "draw/collection_grids.h"

#include <memory>

#include "collection/collection_reading.h"
#include "collection/kind_description.h"
#include "platform/file_system.h"
#include "platform/paths.h"

namespace zeb::draw {
namespace {

// The problems of a collection read into memory, as grids.
void ReadGrids(const KindDescription& kind, const std::string& collectionPath, std::vector<std::uint8_t> bytes,
               CollectionGrids& result) {
  MemoryFile file(std::move(bytes));
  result.run = kind.grid.readProblems(file, collectionPath, result.problems);
  // A reader that fails part way may already have added grids. Dropping them keeps a failed result
  // from carrying half a collection, and makes the count below 0.
  if (!result.run.ok()) result.problems.clear();
  result.run.problems = static_cast<int>(result.problems.size());
}

}  // namespace

CollectionGrids ReadCollectionGrids(const RunContext& context, const KindDescription& kind,
                                          const std::string& settingsPath,
                                          const std::string& collectionPath) {
  CollectionGrids result;
  ReadCollection read =
      OpenCollectionForReading(context, kind, settingsPath, collectionPath, MissingCollection::kRefused);
  result.run = read.result;
  // On failure the result keeps the reason from the opening and an empty list.
  if (read.result.ok()) ReadGrids(kind, collectionPath, std::move(read.bytes), result);
  return result;
}

CollectionGrids ReadCurrentCollectionGrids(FileSystem& files, const KindDescription& kind,
                                           const std::string& collectionPath) {
  CollectionGrids result;
  std::vector<std::uint8_t> bytes;
  // An old collection is told as such (kCannotUpgrade), never read as garbage.
  result.run = LoadCollection(files, kind, collectionPath, bytes);
  if (result.run.ok()) ReadGrids(kind, collectionPath, std::move(bytes), result);
  return result;
}

std::string CollectionName(const std::string& collectionPath) {
  return std::string(Stem(collectionPath));
}

}  // namespace zeb::draw
