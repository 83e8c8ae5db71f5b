#pragma once
#include <string>
#include <string_view>

namespace zeb {

// The directory part of `path` (everything before its last '/'; empty when
// there is none), followed, when `name` is not empty, by '/' and `name`.
// SiblingPath("/etc/zebconv.ini", "") == "/etc";
// SiblingPath("zebconv.ini", "x.wk") == "/x.wk".
std::string SiblingPath(std::string_view path, std::string_view name);

// The directory that `path` lies in: everything before its last '/', "/"
// for a path right below the root, "." for a bare name.
std::string DirectoryOf(std::string_view path);

// The last component of `path` (everything after its last '/').
std::string_view BaseName(std::string_view path);

}  // namespace zeb
