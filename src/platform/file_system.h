#pragma once
// Files by path. Every operation goes through the fault seam (fault_injection.h),
// so tests can make any one of them fail. The queries FileExists and FileSize
// do not count: they change nothing, and a failed query looks like a missing
// file. Removing a temporary file after a failure does not count either.

#include <memory>
#include <string>

#include "platform/file.h"

namespace zeb {

// Opens `path` in `mode`. Returns nullptr on failure (also for a directory);
// LastFileError() says why. Reads are buffered inside the handle (a fault of
// kind kRead strikes when the handle refills its buffer); writes go straight
// to the file.
std::unique_ptr<File> OpenFile(const std::string& path, OpenMode mode);

// True when something exists at `path` that can be opened for reading.
bool FileExists(const std::string& path);

// Deletes the file. false on failure (LastFileError() says why).
bool RemoveFile(const std::string& path);

// Renames `from` to `to`, replacing `to`. false on failure; `from` is then
// unchanged. A rename between two file systems fails (see ReplaceFile).
bool RenameFile(const std::string& from, const std::string& to);

// The size of the file at `path`, or -1 when it cannot be read.
FileOffset FileSize(const std::string& path);

// Installs the complete file `source` under the name `target`, replacing what
// was there in one step: a rename, or, when the two lie on different file
// systems, a copy to a temporary file beside `target` (synced) renamed over it.
// A `target` that is a symbolic link stays one: the file it links to is replaced.
// The new file takes the permissions, and where this process may set them the
// owner and group, of the file it replaces.
// On success `source` is gone (after a copy, unless it cannot be removed: the
// replacement still succeeded). On failure `target` is untouched, `source`
// stays and no temporary file is left.
bool ReplaceFile(const std::string& source, const std::string& target);

// A new file of our own whose name starts with `prefix` (unique_file.h):
// what killed runs left under the prefix is removed first; the file is then
// created exclusively (never through a link) and stays locked while it is
// open. nullptr on failure (LastFileError() says why). `path` receives its name.
std::unique_ptr<File> CreateOwnFile(const std::string& prefix, std::string& path);

// The descriptor under a file that OpenFile or CreateOwnFile opened; -1 for
// any other File.
int DescriptorOf(File& file);

// The cause of the last failed operation of this thread, as a sentence for
// messages ("No such file or directory").
std::string LastFileError();

// A new file written under a temporary name beside `target` and installed over
// it only by Commit(). Until then `target` is untouched; a PendingFile that is
// destroyed without a successful Commit() removes its temporary file.
class PendingFile {
 public:
  // Creates the temporary file (".NAME.zebconv-XXXXXX" beside `target`, or
  // beside the file that `target` links to) with CreateOwnFile, with the
  // permissions, owner and group of the file it will replace, or those of any
  // new file. nullptr on failure (LastFileError() says why).
  static std::unique_ptr<PendingFile> Create(const std::string& target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  File& file() { return *file_; }
  const std::string& temporaryPath() const { return temporaryPath_; }

  // Syncs the file (unless `durable` is false: for files that are made again
  // at any time) and renames it over `target`; it stays open (and locked)
  // until the PendingFile goes. false on failure: `target` is untouched and
  // the temporary file is removed.
  bool Commit(bool durable = true);

 private:
  PendingFile(std::string target, std::string temporaryPath, std::unique_ptr<File> file);
  std::string target_;
  std::string temporaryPath_;
  std::unique_ptr<File> file_;
  bool committed_ = false;
};

}  // namespace zeb
