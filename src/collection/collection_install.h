#pragma once
// A new collection from a source of problems, installed over the old one only
// when complete: the to-collection run, and every other run that makes or
// rewrites a collection (import, solve).

#include <functional>
#include <memory>
#include <string>

#include "collection/collection_lock.h"
#include "collection/run_result.h"
#include "collection/text_read_result.h"
#include "platform/file.h"
#include "platform/file_operations.h"
#include "settings/run_context.h"

namespace zeb {

struct KindDescription;

// The to-collection run: the header and what the kind's text reader stores
// (with the input option of the settings file at `settingsPath`) go into a
// new file beside the collection, installed over it only when at least one
// problem was stored and nothing failed. Otherwise the collection stays
// untouched. A collection that is no writable regular file is refused.
RunResult BuildCollectionFromText(const RunContext& context, const KindDescription& kind,
                                  const std::string& settingsPath, const std::string& collectionPath,
                                  const std::string& textPath);

// What BuildCollectionFromText does once the text is open, for any source of
// problems: the header and what `fill` stores go into a new file beside the
// collection, installed over it only when at least one problem was stored and
// nothing failed. `textPath` names the source in a failure. A collection that
// is no writable regular file is refused.
using CollectionFiller = std::function<TextReadResult(File& collection)>;
// `held`: the caller holds the collection's lock already, from reading the
// collection to this install; no second lock is taken then.
RunResult InstallCollection(const RunContext& context, const KindDescription& kind,
                            const std::string& collectionPath, const std::string& textPath,
                            const CollectionFiller& fill, const CollectionLock* held = nullptr);

// InstallCollection in two steps, so that a caller making many collections can
// install them together: PrepareCollection writes the new file beside the
// collection (`file` is set only when that succeeded with at least one
// problem; `result` says how it went), CommitCollection installs it under
// the collection's lock.
struct PreparedCollection {
  FileSystem* files = nullptr;
  std::unique_ptr<PendingFile> file;
  RunResult result;
  std::string collectionPath;
};
// A derived `name` (NAME-002.zol, which the program made up) is never
// written through a link (output_target.h). `leftovers` as for
// FileSystem::CreateOwn.
PreparedCollection PrepareCollection(const RunContext& context, const KindDescription& kind,
                                     const std::string& collectionPath,
                                     const std::string& textPath, const CollectionFiller& fill,
                                     OutputName name = OutputName::kTyped,
                                     Leftovers leftovers = Leftovers::kRemove);
RunResult CommitCollection(PreparedCollection& prepared, const CollectionLock* held = nullptr);

}  // namespace zeb
