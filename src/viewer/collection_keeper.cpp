#include "viewer/collection_keeper.h"

#include "collection/collection_runs.h"

namespace zeb::viewer {

CollectionKeeper::CollectionKeeper(const RunContext& context, const KindDescription& format,
                                   std::string settingsPath, std::string path)
    : context_(context), format_(format), settingsPath_(std::move(settingsPath)), path_(std::move(path)) {}

RunResult CollectionKeeper::Open() {
  OpenedCollection opened = OpenCollection(context_, format_, settingsPath_, path_);
  if (opened.run.ok()) collection_ = std::move(opened.collection);
  return opened.run;
}

InstallResult CollectionKeeper::Install(const Bytes& bytes) {
  InstallResult result = InstallCollectionBytes(context_, format_, path_, collection_.bytes(), bytes);
  if (result.ok()) {
    collection_ = CollectionSlots(format_, bytes);
  } else if (result.end == InstallEnd::kChangedOnDisk) {
    // A file that cannot be read again (removed, no longer a collection) is
    // a failure to tell, not a reload: what the window shows is kept.
    if (RunResult reread = Open(); !reread.ok()) return {InstallEnd::kFailed, std::move(reread)};
  }
  return result;
}

bool CollectionKeeper::ChangedOnDisk() const {
  Bytes onDisk;
  const RunResult loaded = LoadCollection(context_.files, format_, path_, onDisk);
  return !loaded.ok() || onDisk != collection_.bytes();
}

}  // namespace zeb::viewer
