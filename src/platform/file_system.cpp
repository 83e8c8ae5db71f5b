#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

#include "platform/fault_injection.h"
#include "platform/file_error.h"
#include "platform/posix_file.h"
#include "platform/unique_file.h"

namespace zeb {
namespace {

thread_local int lastError = 0;

bool Failed(FaultDecision decision) {
  if (decision == FaultDecision::kProceed) return false;
  SetFileError(decision == FaultDecision::kCrossDevice ? EXDEV : kInjectedFaultError);
  return true;
}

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
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

// Removes a temporary file after a failure. It neither counts as an operation
// nor replaces the cause of the failure that is being cleaned up.
void RemoveQuietly(const std::string& path) {
  const int saved = errno;
  ::unlink(path.c_str());
  errno = saved;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename inside `path`'s directory durable. Best effort: the rename
// itself has already succeeded, and not every file system can sync a directory.
void SyncDirectoryOf(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A target that is a symbolic link is replaced where the link points, so that
// the link stays a link.
std::string ResolvedTarget(const std::string& target) {
  struct stat info;
  if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
  char resolved[PATH_MAX];
  if (!::realpath(target.c_str(), resolved)) return target;
  return resolved;
}

// The prefix of the temporary files beside `target`.
std::string TemporaryPrefixBeside(const std::string& target) {
  const auto slash = target.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  return prefix + "." + base + ".zebconv-";
}

// A replacement keeps the permissions of the file it replaces, so a collection
// that the user shared or protected stays that way; and its owner and group
// where this process may set them (root converting another user's file), so
// that the file stays the user's. The owner goes first: changing it clears
// the set-id bits.
void TakePermissionsOf(const std::string& target, int fd) {
  struct stat info;
  if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  struct stat own;
  if (::fstat(fd, &own) == 0 && (own.st_uid != info.st_uid || own.st_gid != info.st_gid))
    (void)!::fchown(fd, info.st_uid, info.st_gid);
  ::fchmod(fd, info.st_mode & 07777);
}

void TakePermissionsOf(const std::string& target, const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  TakePermissionsOf(target, fd);
  ::close(fd);
}

// Copies `source` to a new file installed as `target`, for a rename that
// cannot cross file systems.
bool CopyOver(const std::string& source, const std::string& target) {
  std::unique_ptr<File> in = OpenFile(source, OpenMode::kRead);
  if (!in) return false;
  std::unique_ptr<PendingFile> out = PendingFile::Create(target);
  if (!out) return false;
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    const long got = in->Read(chunk.data(), static_cast<long>(chunk.size()));
    if (got < 0) return false;
    if (got == 0) break;
    if (out->file().Write(chunk.data(), got) != got) return false;
  }
  return out->Commit();
}

}  // namespace

void SetFileError(int error) {
  lastError = error;
  errno = error;
}

int LastFileErrorCode() { return lastError; }

std::string LastFileError() {
  if (lastError == 0) return "Unknown error";
  return std::generic_category().message(lastError);
}

std::unique_ptr<File> OpenFile(const std::string& path, OpenMode mode) {
  if (Failed(CountOperation(FileOp::kOpen))) return nullptr;
  const int fd = OpenDescriptor(path, OpenFlags(mode));
  if (fd < 0) {
    SetFileError(errno);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

bool FileExists(const std::string& path) {
  const int fd = OpenDescriptor(path, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool RemoveFile(const std::string& path) {
  if (Failed(CountOperation(FileOp::kRemove))) return false;
  if (::unlink(path.c_str()) != 0) {
    SetFileError(errno);
    return false;
  }
  return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (Failed(CountOperation(FileOp::kRename))) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) {
    SetFileError(errno);
    return false;
  }
  SyncDirectoryOf(to);
  return true;
}

FileOffset FileSize(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    SetFileError(errno);
    return -1;
  }
  if (S_ISDIR(info.st_mode)) {
    SetFileError(EISDIR);
    return -1;
  }
  return info.st_size;
}

bool ReplaceFile(const std::string& source, const std::string& linkOrTarget) {
  const std::string target = ResolvedTarget(linkOrTarget);
  TakePermissionsOf(target, source);
  if (RenameFile(source, target)) return true;
  if (lastError != EXDEV) return false;
  if (!CopyOver(source, target)) return false;
  // The target is complete and installed; a source that cannot be removed is
  // only a leftover copy, so the replacement still counts as done.
  RemoveFile(source);
  return true;
}

std::unique_ptr<File> CreateOwnFile(const std::string& prefix, std::string& path) {
  if (Failed(CountOperation(FileOp::kOpen))) return nullptr;
  RemoveStaleFiles(prefix);
  // 0666 under the umask: the same permissions as any file the user creates.
  std::optional<UniqueFile> created = CreateUniqueFile(prefix);
  if (!created) {
    SetFileError(errno);
    return nullptr;
  }
  path = std::move(created->path);
  return std::make_unique<PosixFile>(created->fd);
}

int DescriptorOf(File& file) {
  auto* posix = dynamic_cast<PosixFile*>(&file);
  return posix ? posix->descriptor() : -1;
}

std::unique_ptr<PendingFile> PendingFile::Create(const std::string& target) {
  const std::string installed = ResolvedTarget(target);
  std::string temporary;
  std::unique_ptr<File> file = CreateOwnFile(TemporaryPrefixBeside(installed), temporary);
  if (!file) return nullptr;
  TakePermissionsOf(installed, DescriptorOf(*file));
  return std::unique_ptr<PendingFile>(new PendingFile(installed, std::move(temporary), std::move(file)));
}

PendingFile::PendingFile(std::string target, std::string temporaryPath, std::unique_ptr<File> file)
    : target_(std::move(target)), temporaryPath_(std::move(temporaryPath)), file_(std::move(file)) {}

PendingFile::~PendingFile() {
  if (committed_) return;
  file_.reset();
  RemoveQuietly(temporaryPath_);
}

bool PendingFile::Commit(bool durable) {
  if (committed_) return true;
  // Renamed while still open: its lock tells a cleaner that it is no leftover.
  const bool ok = (!durable || file_->Sync()) && RenameFile(temporaryPath_, target_);
  if (!ok) {
    RemoveQuietly(temporaryPath_);
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace zeb
