/*
 * Carries out file system requests through POSIX calls and turns their failures into a Status that
 * holds errno and the path concerned. The calls that open a file get a descriptor first and then
 * hand it to a PosixFile, which owns it from there on; their output pointer is reset at the start,
 * so a failure leaves it null. Appends to a text are bracketed: UndoInterruptedAppend deals with
 * what a journal left behind, BeginAppend writes a new journal and returns a guard, and the
 * guard's Finish removes that journal again.
 */
#include "platform/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/append_journal.h"
#include "platform/file_lock.h"
#include "platform/interrupted_append.h"
#include "platform/paths.h"
#include "platform/posix_file.h"
#include "platform/unique_file.h"

namespace zeb {
namespace {

// Only kCreate makes a missing file, and it empties an existing one; kWrite needs the file to
// exist and keeps its bytes.
int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::kRead:
      return O_RDONLY;
    case OpenMode::kWrite:
      return O_RDWR;  // readers of a file being written seek back and read what it holds
    case OpenMode::kCreate:
      return O_RDWR | O_CREAT | O_TRUNC;
  }
  return O_RDONLY;
}

// The descriptor of a regular file (or device) opened for `flags`; -1 with
// errno set otherwise. A directory is no file to read or write.
int OpenDescriptor(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat info;
  // open() accepts a directory for O_RDONLY, and only a later read would fail, so the type is
  // checked here. errno is set after close(), which may change it.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

// A symbolic link can only show up here when the mode comes from lstat(); stat() reports what the
// link points to.
FileType TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return FileType::kRegular;
  if (S_ISDIR(mode)) return FileType::kDirectory;
  if (S_ISLNK(mode)) return FileType::kSymbolicLink;
  return FileType::kOther;
}

void Fill(const struct stat& from, FileInfo* info) {
  info->type = TypeOf(from.st_mode);
  info->size = from.st_size;
  // Drops the file type bits and keeps the permissions with set-user-ID, set-group-ID and sticky:
  // 0100644 becomes 0644.
  info->permissions = from.st_mode & 07777;
  info->device = from.st_dev;
  info->inode = from.st_ino;
  info->owner = from.st_uid;
  info->group = from.st_gid;
}

// The type of a directory entry as readdir gives it; asked of the entry itself
// (or with `followLinks` of what a link points to) when readdir cannot tell.
FileType EntryType(const std::string& directory, const dirent& entry, bool followLinks) {
  switch (entry.d_type) {
    case DT_REG:
      return FileType::kRegular;
    case DT_DIR:
      return FileType::kDirectory;
    case DT_LNK:
      // A followed link leaves the switch, since d_type tells nothing of its target; stat() below
      // does.
      if (!followLinks) return FileType::kSymbolicLink;
      break;
    case DT_UNKNOWN:
      break;
    default:
      return FileType::kOther;
  }
  const std::string path = directory + "/" + entry.d_name;
  struct stat info;
  const int found = followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
  // A dangling link under `followLinks`, or an entry removed since readdir() returned it, ends up
  // as kOther rather than failing the whole listing.
  return found == 0 ? TypeOf(info.st_mode) : FileType::kOther;
}

// The journal and the signal guard of one append to a text on the disk.
class PosixAppendGuard : public AppendGuard {
 public:
  PosixAppendGuard(int fd, FileOffset oldLength, std::string journalPath, const std::string& message)
      : journalPath_(std::move(journalPath)) {
    // Without a descriptor `signals_` stays empty, which makes Finish a successful no-op.
    if (fd >= 0) signals_.emplace(fd, oldLength, journalPath_, message);
  }
  Status Finish() override {
    if (!signals_) return {};
    // The signal guard goes before the journal it was given, so it is never active with its
    // journal already removed. An empty `signals_` also makes a second Finish do nothing.
    signals_.reset();
    if (!RemoveAppendJournal(journalPath_, false)) return Status::Error(errno, journalPath_);
    return {};
  }

 private:
  std::string journalPath_;
  std::optional<InterruptedAppendGuard> signals_;
};

}  // namespace

Status PosixFileSystem::Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) {
  file->reset();
  const int fd = OpenDescriptor(path, OpenFlags(mode));
  if (fd < 0) return Status::Error(errno, path);
  *file = std::make_unique<PosixFile>(fd, path);
  return {};
}

Status PosixFileSystem::CreateExclusive(const std::string& path, std::unique_ptr<File>* file) {
  file->reset();
  // 0666 under the umask: the same permissions as any file the user creates.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Status::Error(errno, path);
  *file = std::make_unique<PosixFile>(fd, path);
  return {};
}

Status PosixFileSystem::CreateOwn(const std::string& prefix, std::unique_ptr<File>* file, std::string* path,
                                  Leftovers leftovers) {
  file->reset();
  // Clearing out old files comes before the new one is created, because the new one's name starts
  // with the same prefix.
  if (leftovers == Leftovers::kRemove) RemoveStaleFiles(prefix);
  std::optional<UniqueFile> created = CreateUniqueFile(prefix);
  if (!created) return Status::Error(errno, prefix + "XXXXXX");
  *path = std::move(created->path);
  *file = std::make_unique<PosixFile>(created->fd, *path);
  return {};
}

Status PosixFileSystem::OpenLocked(const std::string& path, std::unique_ptr<File>* file) {
  file->reset();
  // The qualifier picks the free function; a bare OpenLocked would name this member.
  const int fd = zeb::OpenLocked(path);
  if (fd < 0) return Status::Error(errno, path);
  *file = std::make_unique<PosixFile>(fd, path);
  return {};
}

Status PosixFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return Status::Error(errno, path);
  return {};
}

// Meant for cleaning up after a failure: errno is put back so that the caller can still report the
// first cause.
void PosixFileSystem::Discard(const std::string& path) {
  const int saved = errno;
  ::unlink(path.c_str());
  errno = saved;
}

Status PosixFileSystem::Rename(const std::string& from, const std::string& to, bool durable) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Status::Error(errno, to);
  if (durable) (void)SyncDirectoryOf(to);  // best effort: the rename itself is made
  return {};
}

Status PosixFileSystem::Stat(const std::string& path, FileInfo* info) {
  struct stat found;
  if (::stat(path.c_str(), &found) != 0) return Status::Error(errno, path);
  Fill(found, info);
  return {};
}

Status PosixFileSystem::LinkStat(const std::string& path, FileInfo* info) {
  struct stat found;
  if (::lstat(path.c_str(), &found) != 0) return Status::Error(errno, path);
  Fill(found, info);
  return {};
}

Status PosixFileSystem::ResolvePath(const std::string& path, std::string* resolved) {
  // realpath() requires room for PATH_MAX bytes when it is given a buffer. `*resolved` is assigned
  // only on success.
  char buffer[PATH_MAX];
  if (!::realpath(path.c_str(), buffer)) return Status::Error(errno, path);
  *resolved = buffer;
  return {};
}

Status PosixFileSystem::SetPermissions(const std::string& path, unsigned permissions) {
  if (::chmod(path.c_str(), static_cast<mode_t>(permissions & 07777)) != 0)
    return Status::Error(errno, path);
  return {};
}

// Tries a real open instead of asking access(), so a directory counts as not readable.
bool PosixFileSystem::Readable(const std::string& path) {
  const int fd = OpenDescriptor(path, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// lchown() changes a symbolic link itself, whereas SetPermissions goes through chmod(), which
// follows it.
Status PosixFileSystem::SetOwner(const std::string& path, unsigned owner, unsigned group) {
  if (::lchown(path.c_str(), static_cast<uid_t>(owner), static_cast<gid_t>(group)) != 0)
    return Status::Error(errno, path);
  return {};
}

bool PosixFileSystem::Writable(const std::string& path) {
  // Only a refusal of permission counts; another failure of the check itself
  // leaves the write to find out.
  return ::access(path.c_str(), W_OK) == 0 || (errno != EACCES && errno != EROFS);
}

Status PosixFileSystem::ListDirectory(const std::string& path, bool followLinks,
                                     std::vector<DirectoryEntry>* entries) {
  entries->clear();
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), ::closedir);
  if (!dir) return Status::Error(errno, path);
  // EntryType puts a '/' between directory and name, so the root becomes empty: "/" and "etc" give
  // "/etc", not "//etc".
  const std::string directory = path == "/" ? "" : path;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    entries->push_back({std::string(name), EntryType(directory, *entry, followLinks)});
  }
  return {};
}

Status PosixFileSystem::CreateDirectories(const std::string& path) {
  // Makes each ancestor in turn: "/a/b" tries "/a", then "/a/b". The search starts at 1 to pass
  // over a leading '/', and steps that end in '/' (from "a//b" or "a/") are skipped.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string step = path.substr(0, end);
    if (!step.empty() && step.back() != '/' && ::mkdir(step.c_str(), 0777) != 0 && errno != EEXIST)
      return Status::Error(errno, path);
    if (end == std::string::npos) break;
  }
  // EEXIST was accepted above for anything of that name, even a plain file, so only this check
  // proves that a directory is there.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return Status::Error(errno, path);
  if (!S_ISDIR(info.st_mode)) return Status::Error(ENOTDIR, path);
  return {};
}

JournalRecovery PosixFileSystem::UndoInterruptedAppend(File& text, const std::string& journalPath) {
  if (text.descriptor() < 0) return {};
  return RecoverAppend(text.descriptor(), journalPath);
}

Status PosixFileSystem::BeginAppend(File& text, FileOffset oldLength, const std::string& journalPath,
                                    const std::string& interruptedMessage,
                                    std::unique_ptr<AppendGuard>* guard) {
  guard->reset();
  const int fd = text.descriptor();
  // The journal has to be on record before the caller appends anything; if it cannot be written,
  // no guard is handed out. A text in memory skips this but still gets a guard, so callers can
  // finish both kinds alike.
  if (fd >= 0 && !WriteAppendJournal(fd, oldLength, journalPath)) return Status::Error(errno, journalPath);
  *guard = std::make_unique<PosixAppendGuard>(fd, oldLength, journalPath, interruptedMessage);
  return {};
}

// A rename or removal changes the directory, not the file, so it is the directory that gets
// synced.
bool SyncDirectoryOf(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Not every file system can sync a directory; the entry is then as durable as it gets.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  ::close(fd);
  return ok;
}

}  // namespace zeb
