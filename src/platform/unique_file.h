#pragma once
// Files of our own beside a user's files (temporary files, work files,
// drafts): each under a name nobody can foresee, created exclusively (never
// through a link that someone planted), and locked (file_lock.h) from the
// moment it exists until its descriptor is closed. A run that finds such a
// file unlocked knows that the run which made it is gone.

#include <optional>
#include <string>

namespace zeb {

struct UniqueFile {
  int fd = -1;       // open for reading and writing, locked
  std::string path;  // prefix + six random letters or digits
};

// The number of random characters after the prefix.
inline constexpr int kUniqueSuffixLength = 6;

// Creates a new file `prefix` + six random characters (0666 under the umask).
// nullopt with errno set when none can be made.
std::optional<UniqueFile> CreateUniqueFile(const std::string& prefix);

// Removes what a killed run left under `prefix`: every regular file of this
// user named `prefix` + six letters or digits whose lock nobody holds. Files
// of other users, links and locked files are left alone. Best effort.
void RemoveStaleFiles(const std::string& prefix);

}  // namespace zeb
