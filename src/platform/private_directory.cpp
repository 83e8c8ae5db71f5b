/*
 * Creates a directory when it is missing, then judges what is really at the path by its type,
 * owner and mode.
 */
#include "platform/private_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zeb {

bool IsPrivateDirectory(const std::string& path) {
  struct stat info;
  if (path.empty() || ::lstat(path.c_str(), &info) != 0) return false;
  // 077 covers the group and other bits: 0700 passes, 0750 does not.
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::optional<std::string> PrivateDirectoryIn(const std::string& parent, const std::string& name) {
  if (parent.empty()) return std::nullopt;
  const std::string path = parent.back() == '/' ? parent + name : parent + "/" + name;
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  // Needed after EEXIST too, which mkdir() also reports for a file or a link.
  if (!IsPrivateDirectory(path)) return std::nullopt;
  return path;
}

}  // namespace zeb
