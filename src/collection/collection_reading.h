#pragma once
// Reading a collection: the one way every reader of a collection opens it
// (OpenCollectionForReading), and the plain reads beneath it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "collection/collection_lock.h"
#include "collection/run_result.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "settings/run_context.h"

namespace zeb {

struct KindDescription;

// True when `bytes` begin with `header`.
bool BeginsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> header);

// True when the file at `path` can be read and begins with `header`.
bool FileBeginsWith(FileSystem& files, const std::string& path, std::span<const std::uint8_t> header);

// At most `limit` bytes of `file` from its position, appended to `bytes`.
// false on a read error (file.error() says why).
bool ReadAtMost(File& file, FileOffset limit, std::vector<std::uint8_t>& bytes);

// The collection at `path` in memory, as far as the kind's readers reach
// (kind.mostBytes), so that a read error is told apart from a collection that
// simply ends early. kDone; kCannotOpenCollection or kReadFailed with the
// cause; kCannotUpgrade when it does not begin with the kind's header (what is
// not in the current layout is never read as if it were). Nothing is locked
// or upgraded: for readers that change nothing at all.
RunResult LoadCollection(FileSystem& files, const KindDescription& kind, const std::string& path,
                         std::vector<std::uint8_t>& bytes);

// What a missing collection is to a reader.
enum class MissingCollection {
  kRefused,     // kCannotOpenCollection (ENOENT): reading it changes nothing
  kMadeEmpty,   // the upgrade makes it an empty collection, as to-text and printing do
};

// A collection opened for reading: its bytes, and its lock, held until the
// reader lets it go (a reader that writes the collection back installs it
// under this lock).
struct ReadCollection {
  RunResult result;  // kDone, or why there are no bytes
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<CollectionLock> lock;
};

// The one way to read a collection: locks it, upgrades it (with the settings
// file at `settingsPath`, beside which the work file lies) and reads it into
// memory (LoadCollection, the busy indicator showing), with one set of results: a missing one as
// `missing` says, what the upgrade refuses or fails at as the upgrade tells
// it, one that cannot be opened or read as kCannotOpenCollection or
// kReadFailed, one left in the old layout as kCannotUpgrade.
ReadCollection OpenCollectionForReading(const RunContext& context, const KindDescription& kind,
                                        const std::string& settingsPath, const std::string& path,
                                        MissingCollection missing);

}  // namespace zeb
