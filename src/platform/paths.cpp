/*
 * Cuts path strings at their last '/' by text alone, without asking the file system, so a trailing
 * slash leaves an empty last component.
 */
#include "platform/paths.h"

namespace zeb {

std::string SiblingPath(std::string_view path, std::string_view name) {
  const auto slash = path.rfind('/');
  std::string result(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash));
  if (!name.empty()) {
    result += '/';
    result += name;
  }
  return result;
}

std::string DirectoryOf(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // For "/a" the slash is at 0, and cutting there would give an empty string instead of the root.
  return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

std::string_view BaseName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace zeb
