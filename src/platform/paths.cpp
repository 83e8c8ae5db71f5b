/*
 * Splits, joins and tidies paths as plain text; only AbsolutePath and RunningProgramPath ask the
 * system, and they return nullopt when it gives no usable answer. The functions that return a
 * string_view point into the caller's path, which must outlive the result.
 */
#include "platform/paths.h"

#include <limits.h>
#include <unistd.h>

#include <vector>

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
  return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

std::string_view BaseName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view Extension(std::string_view path) {
  const std::string_view name = BaseName(path);
  const auto dot = name.rfind('.');
  // A leading dot starts a hidden name, not an extension, so ".rc" has none, while "a.tar.gz"
  // gives ".gz". The last dot of ".." is at 1, so that name needs its own test.
  if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
  return name.substr(dot);
}

std::string_view Stem(std::string_view path) {
  const std::string_view name = BaseName(path);
  return name.substr(0, name.size() - Extension(name).size());
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string WithBaseName(std::string_view path, std::string_view name) {
  const auto slash = path.rfind('/');
  // Keeps the slash itself, so "/a" with name "b" becomes "/b" and a bare "a" becomes "b".
  std::string result(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1));
  result += name;
  return result;
}

std::string NormalPath(std::string_view path) {
  const bool absolute = !path.empty() && path.front() == '/';
  std::vector<std::string_view> parts;
  // Works on the text alone, without looking up links. A ".." takes back the part before it, so
  // "a/./b/../c" gives "a/c"; with nothing to take back it is dropped after a root ("/../a" gives
  // "/a") and kept in a relative path ("../../a" stays).
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    if (part.empty() || part == ".") continue;
    if (part != "..") {
      parts.push_back(part);
    } else if (!parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else if (!absolute) {
      parts.push_back(part);
    }
  }
  std::string normal = absolute ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) normal += '/';
    normal += parts[i];
  }
  return normal.empty() ? "." : normal;
}

std::optional<std::string> AbsolutePath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  char directory[PATH_MAX];
  if (!::getcwd(directory, sizeof directory)) return std::nullopt;
  return JoinPath(directory, path);
}

std::optional<std::string> RunningProgramPath() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  // readlink cuts a long path silently and adds no terminator, so a completely filled buffer
  // counts as failure and the length is passed on explicitly.
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof path)) return std::nullopt;
  return std::string(path, static_cast<std::size_t>(length));
}

}  // namespace zeb
