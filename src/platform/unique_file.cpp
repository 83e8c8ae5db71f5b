#include "platform/unique_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/file_lock.h"
#include "platform/paths.h"

namespace zeb {
namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kAttempts = 100;

std::string RandomSuffix() {
  thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
  std::string suffix;
  for (int i = 0; i < kUniqueSuffixLength; ++i) suffix += kLetters[pick(random)];
  return suffix;
}

bool IsSuffix(std::string_view name) {
  if (name.size() != kUniqueSuffixLength) return false;
  for (char c : name) {
    if (std::string_view(kLetters).find(c) == std::string_view::npos) return false;
  }
  return true;
}

void CloseKeepingErrno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

// Removes `path` when it is a file of ours that nobody holds.
void RemoveIfStale(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
      TryLockExclusive(fd) && IsFileAtPath(fd, path))
    ::unlink(path.c_str());
  ::close(fd);
}

}  // namespace

std::optional<UniqueFile> CreateUniqueFile(const std::string& prefix) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    UniqueFile file{-1, prefix + RandomSuffix()};
    // O_EXCL never follows a link: whatever is at the name, nothing is created through it.
    file.fd = ::open(file.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file.fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    if (!LockExclusive(file.fd)) {
      CloseKeepingErrno(file.fd);
      ::unlink(file.path.c_str());
      return std::nullopt;
    }
    // Between the creation and the lock, a cleaner could have taken the file
    // for a stale one and removed it: then it is no longer ours to use.
    if (IsFileAtPath(file.fd, file.path)) return file;
    ::close(file.fd);
  }
  errno = EEXIST;
  return std::nullopt;
}

void RemoveStaleFiles(const std::string& prefix) {
  const auto slash = prefix.rfind('/');
  const std::string directory = DirectoryOf(prefix);
  const std::string start = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
  DIR* listing = ::opendir(directory.c_str());
  if (!listing) return;
  const int saved = errno;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.size() != start.size() + kUniqueSuffixLength || name.compare(0, start.size(), start) != 0 ||
        !IsSuffix(name.substr(start.size())))
      continue;
    RemoveIfStale(directory + "/" + std::string(name));
  }
  ::closedir(listing);
  errno = saved;
}

}  // namespace zeb
