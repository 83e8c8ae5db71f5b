#pragma once
#include <string>
#include <string_view>

namespace zeb {

// The directory part of `path` (everything before its last '/'; empty when
// there is none), followed, when `name` is not empty, by '/' and `name`.
// SiblingPath("/etc/zebconv.ini", "") == "/etc";
// SiblingPath("zebconv.ini", "x.wk") == "/x.wk".
std::string SiblingPath(std::string_view path, std::string_view name);

// The last component of `path` (everything after its last '/').
std::string_view BaseName(std::string_view path);

// True when the two paths name one file, so that a conversion from one to the
// other would read what it writes: both exist and are the same file (device
// and inode: links and other spellings of a path count), or neither exists
// and both lead to the same place once the existing directories on the way
// are resolved. A path that exists and one that does not are never the same.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace zeb
