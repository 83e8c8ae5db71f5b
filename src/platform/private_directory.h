#pragma once
// Directories that only this user can reach, for the things a program keeps
// between its copies (the single-instance socket and its lock). A place that
// another user could have prepared is never trusted.

#include <optional>
#include <string>

namespace zeb {

// True when `path` is a directory (not a symbolic link to one) owned by this
// process's user, which no other user may read, write or enter.
bool IsPrivateDirectory(const std::string& path);

// The directory `name` inside `parent`, created with mode 0700 when missing.
// nullopt when it cannot be made, or when what is there is not private (a
// directory of another user, a link, a file, one open to others): nothing
// found there may be trusted.
std::optional<std::string> PrivateDirectoryIn(const std::string& parent, const std::string& name);

}  // namespace zeb
