#pragma once
// Reading and installing a collection file for the collection window, with
// the same rules as every run: the collection's lock is held from the read to
// the install, and a change is installed whole (a new file beside it, renamed
// over it) or not at all.

#include <string>

#include "collection/kind_description.h"
#include "collection/run_result.h"
#include "settings/run_context.h"
#include "viewer/collection_slots.h"

namespace zeb::viewer {

struct OpenedCollection {
  RunResult run;  // kDone, or why the collection cannot be shown
  CollectionSlots collection;
};

// Upgrades an old-layout collection first, as every run that reads one does
// (a missing file is refused, never created), then reads it whole.
OpenedCollection OpenCollection(const RunContext& context, const KindDescription& format,
                                const std::string& settingsPath, const std::string& path);

// How an install went.
enum class InstallEnd {
  kInstalled,
  kChangedOnDisk,  // the file is no longer what the window read: nothing was written
  kFailed,         // reading or writing failed; the file stays as it was
};

struct InstallResult {
  InstallEnd end = InstallEnd::kInstalled;
  RunResult run;  // for kFailed, the cause
  bool ok() const { return end == InstallEnd::kInstalled; }
};

// Installs `bytes` as the collection at `path`, under its lock, when the file
// still holds `expected` (what the window read or last installed); otherwise
// nothing is written and the caller reloads.
InstallResult InstallCollectionBytes(const RunContext& context, const KindDescription& format,
                                     const std::string& path, const Bytes& expected,
                                     const Bytes& bytes);

}  // namespace zeb::viewer
