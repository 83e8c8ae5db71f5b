#pragma once
// The one collection that a collection window shows, and every change to it:
// what was read or last installed, and the install of a changed collection
// whole under its lock. A change is made only on what the file still holds:
// when another program changed the file meanwhile, nothing is written and the
// collection is read again.

#include <string>

#include "collection/kind_description.h"
#include "settings/run_context.h"
#include "viewer/collection_store.h"

namespace zeb::viewer {

class CollectionKeeper {
 public:
  CollectionKeeper(const RunContext& context, const KindDescription& format, std::string settingsPath,
                   std::string path);

  const KindDescription& format() const { return format_; }
  const std::string& path() const { return path_; }
  const std::string& settingsPath() const { return settingsPath_; }
  const RunContext& context() const { return context_; }
  const CollectionSlots& collection() const { return collection_; }

  // Reads the collection (upgrading an old layout first). kDone, or the cause.
  RunResult Open();
  // Installs `bytes`. On kChangedOnDisk the collection has been read again;
  // when it cannot be, kFailed with the cause, and the collection is kept.
  InstallResult Install(const Bytes& bytes);
  // Whether the file on disk is other than what was read or installed last.
  bool ChangedOnDisk() const;

 private:
  const RunContext& context_;
  const KindDescription& format_;
  std::string settingsPath_;
  std::string path_;
  CollectionSlots collection_;
};

}  // namespace zeb::viewer
