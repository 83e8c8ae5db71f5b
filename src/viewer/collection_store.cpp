/*
 * Moves a collection between disk and memory for the window: opening gives its bytes cut into
 * slots, installing puts edited bytes back. The two are tied by the bytes last seen, which the
 * caller hands back as what it expects to find on disk.
 */
#include "viewer/collection_store.h"

#include "collection/collection_runs.h"

#include "platform/file_operations.h"

namespace zeb::viewer {

OpenedCollection OpenCollection(const RunContext& context, const KindDescription& format,
                                const std::string& settingsPath, const std::string& path) {
  OpenedCollection opened;
  ReadCollection read = OpenCollectionForReading(context, format, settingsPath, path, MissingCollection::kRefused);
  opened.run = read.result;
  // After a failed read the collection stays default-made, with a null format and no slots.
  if (opened.run.ok()) opened.collection = CollectionSlots(format, std::move(read.bytes));
  return opened;
}

InstallResult InstallCollectionBytes(const RunContext& context, const KindDescription& format,
                                     const std::string& path, const Bytes& expected,
                                     const Bytes& bytes) {
  InstallResult result;
  // Taken before the file is read and passed on to the install, so that one lock spans the
  // comparison and the write.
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
        // Only the bytes after the header are written here. The bytes must be at least as long as
        // the header, because this subtraction is unsigned.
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
