#pragma once
// Paths as strings: taken apart and put together without asking the disk.

#include <optional>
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

// The extension of the last component, its dot included (".zol"); empty when
// it has none. A name that begins with its only dot (".zebconv") has none, nor
// have "." and "..".
std::string_view Extension(std::string_view path);

// The last component without its extension: "c" for "/d/c.zol".
std::string_view Stem(std::string_view path);

// `name` in the directory `directory`: "dir/name"; `name` alone when
// `directory` is empty, and no second '/' when it ends in one.
std::string JoinPath(std::string_view directory, std::string_view name);

// `path` with its last component replaced by `name`: "d/c.zol" gives "d/NAME".
std::string WithBaseName(std::string_view path, std::string_view name);

// `path` with "." and "dir/.." taken out and '/' never twice, on the text
// alone (links are not followed): "/a/./b/../c" gives "/a/c", "/.." gives
// "/", "a/.." gives ".". A trailing '/' is dropped, but for the root.
std::string NormalPath(std::string_view path);

// `path` made absolute against the current directory; nullopt when that
// cannot be told (errno set).
std::optional<std::string> AbsolutePath(const std::string& path);

// The path of the program that runs, as the kernel knows it; nullopt when it
// cannot be told.
std::optional<std::string> RunningProgramPath();

}  // namespace zeb
