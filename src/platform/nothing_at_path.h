#pragma once
// Whether a path names nothing at all, as opposed to a file that merely failed
// to open (unreadable, or a passing I/O error). Only then may a missing file be
// created in its place: creating empties whatever is there.

#include <filesystem>
#include <string>
#include <system_error>

namespace zeb {

inline bool NothingAtPath(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() ==
         std::filesystem::file_type::not_found;
}

}  // namespace zeb
