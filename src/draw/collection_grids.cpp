#include "draw/collection_grids.h"

#include <memory>

#include "collection/collection_runs.h"
#include "platform/file_system.h"
#include "platform/paths.h"

namespace zeb::draw {

CollectionGrids ReadCollectionGrids(const RunContext& context, const KindDescription& kind,
                                          const std::string& settingsPath,
                                          const std::string& collectionPath) {
  CollectionGrids result;
  // The upgrade would make a missing collection an empty one; one that
  // cannot be opened is told as such.
  std::unique_ptr<File> file;
  if (Status opened = context.files.Open(collectionPath, OpenMode::kRead, &file); !opened.ok()) {
    result.run = {RunOutcome::kCannotOpenCollection, 0, collectionPath, opened.message(), {}};
    return result;
  }
  file.reset();
  CollectionLock lock(context.files, collectionPath);
  if (const RunResult upgraded = UpgradeUnderLock(context, kind, settingsPath, collectionPath, lock);
      !upgraded.ok()) {
    result.run = upgraded;
    return result;
  }
  return ReadCurrentCollectionGrids(context.files, kind, collectionPath);
}

CollectionGrids ReadCurrentCollectionGrids(FileSystem& files, const KindDescription& kind,
                                           const std::string& collectionPath) {
  CollectionGrids result;
  std::unique_ptr<File> file;
  if (Status opened = files.Open(collectionPath, OpenMode::kRead, &file); !opened.ok()) {
    result.run = {RunOutcome::kCannotOpenCollection, 0, collectionPath, opened.message(), {}};
    return result;
  }
  // An old collection, or one that its upgrade could not bring to the current
  // layout, would be read as garbage.
  if (!kind.isVersion2File(files, collectionPath)) {
    result.run = {RunOutcome::kCannotUpgrade, 0, collectionPath, "", {}};
    return result;
  }
  result.run = kind.grid.readProblems(*file, collectionPath, result.problems);
  if (!result.run.ok()) result.problems.clear();
  result.run.problems = static_cast<int>(result.problems.size());
  return result;
}

std::string CollectionName(const std::string& collectionPath) {
  return std::string(Stem(collectionPath));
}

}  // namespace zeb::draw
