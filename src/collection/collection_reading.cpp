/*
 * Reads a collection into memory and checks that it starts with its kind's header.
 * OpenCollectionForReading puts the steps in order: lock, upgrade, lock again, load. The lock is
 * handed back with the bytes, so it outlasts the read for as long as the caller keeps it.
 */
#include "collection/collection_reading.h"

#include <algorithm>
#include <cerrno>

#include "collection/kind_description.h"
#include "platform/file_operations.h"
#include "platform/user_services.h"

namespace zeb {

bool BeginsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> header) {
  // The size is compared first, because std::equal reads as many bytes as the header has; fewer
  // bytes than that never match.
  return bytes.size() >= header.size() && std::equal(header.begin(), header.end(), bytes.begin());
}

bool FileBeginsWith(FileSystem& files, const std::string& path, std::span<const std::uint8_t> header) {
  std::unique_ptr<File> file;
  if (!files.Open(path, OpenMode::kRead, &file).ok()) return false;
  std::vector<std::uint8_t> head(header.size());
  // A short read counts as no match, so a file shorter than the header gives false, as an
  // unreadable one does.
  return file->Read(head.data(), static_cast<long>(head.size())) == static_cast<long>(head.size()) &&
         BeginsWith(head, header);
}

bool ReadAtMost(File& file, FileOffset limit, std::vector<std::uint8_t>& bytes) {
  std::uint8_t chunk[64 * 1024];
  while (static_cast<FileOffset>(bytes.size()) < limit) {
    // The limit counts everything in `bytes`, including what was there before the call. From empty
    // with a limit of 100000, the first request is for 65536 bytes and the next for at most 34464.
    const long wanted = static_cast<long>(
        std::min<FileOffset>(sizeof chunk, limit - static_cast<FileOffset>(bytes.size())));
    const long got = file.Read(chunk, wanted);
    if (got < 0) return false;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return true;
}

RunResult LoadCollection(FileSystem& files, const KindDescription& kind, const std::string& path,
                         std::vector<std::uint8_t>& bytes) {
  std::unique_ptr<File> file;
  if (Status opened = files.Open(path, OpenMode::kRead, &file); !opened.ok())
    return FileFailure(RunOutcome::kCannotOpenCollection, path, opened);
  // A file longer than `mostBytes` is cut there without an error.
  if (!ReadAtMost(*file, kind.mostBytes, bytes)) return FileFailure(RunOutcome::kReadFailed, path, file->error());
  if (!BeginsWith(bytes, kind.header)) return FileFailure(RunOutcome::kCannotUpgrade, path, {});
  return {};
}

ReadCollection OpenCollectionForReading(const RunContext& context, const KindDescription& kind,
                                        const std::string& settingsPath, const std::string& path,
                                        MissingCollection missing) {
  ReadCollection read;
  // Tested before the upgrade, which could create the file; this return leaves `lock` null.
  if (missing == MissingCollection::kRefused && NothingAtPath(context.files, path)) {
    read.result = FileFailure(RunOutcome::kCannotOpenCollection, path, Status::Error(ENOENT, path));
    return read;
  }
  read.lock = std::make_unique<CollectionLock>(context.files, path);
  read.result = kind.upgrade(context, settingsPath, path);
  // The upgrade may just have made the file, or renamed the upgraded one in:
  // the lock is taken anew on what the path names now, before it is read,
  // so whatever another run installed in the moment between is what is read.
  read.lock->Retake();
  if (read.result.ok()) {
    BusyIndicator busy(context.services);
    read.result = LoadCollection(context.files, kind, path, read.bytes);
  }
  // A failed load can leave part of a file or bytes with a wrong header behind; clearing them
  // means a failed result never comes with bytes. The lock stays with the caller even then.
  if (!read.result.ok()) read.bytes.clear();
  return read;
}

}  // namespace zeb
