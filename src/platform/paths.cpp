#include "platform/paths.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace zeb {
namespace {

// The place a path leads to, its existing directories resolved.
std::filesystem::path Place(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  std::filesystem::path place = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute : place;
}

}  // namespace

std::string SiblingPath(std::string_view path, std::string_view name) {
  const auto slash = path.rfind('/');
  std::string result(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash));
  if (!name.empty()) {
    result += '/';
    result += name;
  }
  return result;
}

std::string_view BaseName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat first;
  struct stat second;
  const bool firstExists = ::stat(a.c_str(), &first) == 0;
  const bool secondExists = ::stat(b.c_str(), &second) == 0;
  if (firstExists && secondExists) return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  if (firstExists || secondExists) return false;
  return Place(a) == Place(b);
}

}  // namespace zeb
