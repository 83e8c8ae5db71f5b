#include "viewer/collection_store.h"

#include "collection/collection_runs.h"
#include <cerrno>

#include "platform/file_operations.h"

namespace zeb::viewer {

OpenedCollection OpenCollection(const RunContext& context, const KindDescription& format,
                                const std::string& settingsPath, const std::string& path) {
  OpenedCollection opened;
  if (NothingAtPath(context.files, path)) {
    opened.run = FileFailure(RunOutcome::kCannotOpenCollection, path,
                             Status::Error(ENOENT, path));
    return opened;
  }
  CollectionLock lock(context.files, path);
  opened.run = UpgradeUnderLock(context, format, settingsPath, path, lock);
  if (!opened.run.ok()) return opened;
  Bytes bytes;
  opened.run = LoadCollection(context.files, format, path, bytes);
  if (opened.run.ok()) opened.collection = CollectionSlots(format, std::move(bytes));
  return opened;
}

InstallResult InstallCollectionBytes(const RunContext& context, const KindDescription& format,
                                     const std::string& path, const Bytes& expected,
                                     const Bytes& bytes) {
  InstallResult result;
  CollectionLock lock(context.files, path);
  Bytes onDisk;
  if (RunResult loaded = LoadCollection(context.files, format, path, onDisk); !loaded.ok()) {
    result.end = InstallEnd::kFailed;
    result.run = loaded;
    return result;
  }
  if (onDisk != expected) {
    result.end = InstallEnd::kChangedOnDisk;
    return result;
  }
  const std::size_t header = format.header.size();
  result.run = InstallCollection(
      context, format, path, path,
      [&](File& file) {
        const long rest = static_cast<long>(bytes.size() - header);
        if (!WriteAll(file, bytes.data() + header, rest))
          return TextReadResult{0, TextReadEnd::kCollectionWriteFailed, {}};
        // An emptied collection is still a collection: the count only lets
        // the install go ahead.
        return TextReadResult{1, TextReadEnd::kEndOfText, {}};
      },
      &lock);
  if (!result.run.ok()) result.end = InstallEnd::kFailed;
  return result;
}

}  // namespace zeb::viewer
