#pragma once
// What the program does with files by path, built on a FileSystem: the tests
// for a file's presence, installing a complete file in one step, and a new
// file that replaces its target only once it is whole.

#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/output_target.h"

namespace zeb {

// True when something at `path` can be opened for reading (FileSystem::Readable).
bool FileExists(FileSystem& files, const std::string& path);

// Whether `path` names nothing at all, as opposed to a file that merely failed
// to open (unreadable, or a passing I/O error). Only then may a missing file be
// created in its place: creating empties whatever is there.
bool NothingAtPath(FileSystem& files, const std::string& path);

// True when `a` and `b` are one file, so that a run reading one while the
// other would read what it writes: both exist and are the same file (device
// and inode: links and other spellings of a path count), or neither exists
// and both lead to the same place once the directory each lies in is
// resolved. A path that exists and one that does not are never the same.
bool IsSameFile(FileSystem& files, const std::string& a, const std::string& b);

// Installs the complete file `source` under the name `target`, replacing what
// was there in one step: a rename, or, when the two lie on different file
// systems, a copy to a temporary file beside `target` (synced) renamed over it.
// The new file takes the permissions, and where this process may set them the
// owner and group, of the file it replaces. A `target` that
// is a symbolic link stays one: the file it links to is replaced.
// ok: `source` is gone (after a copy, unless it cannot be removed: the
// replacement still succeeded). Otherwise the cause: `target` is untouched,
// `source` stays and no temporary file is left.
Status ReplaceFile(FileSystem& files, const std::string& source, const std::string& target);

// A new file written under a temporary name beside `target` and installed over
// it only by Commit(). Until then `target` is untouched; a PendingFile that is
// destroyed without a successful Commit() removes its temporary file.
class PendingFile {
 public:
  // Creates the temporary file (".NAME.zebconv-XXXXXX" beside `target`, or,
  // for a typed name, beside the file that `target` links to) with
  // FileSystem::CreateOwn, with the permissions, owner and group of the file
  // it will replace, or those of any new file. A derived name is never
  // followed: a link there is replaced, and lends the new file nothing. ok
  // with the file in `*pending`, or the cause (`*pending` is then null).
  // `leftovers` as for CreateOwn.
  static Status Create(FileSystem& files, const std::string& target,
                       std::unique_ptr<PendingFile>* pending,
                       OutputName name = OutputName::kTyped, Leftovers leftovers = Leftovers::kRemove);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  File& file() { return *file_; }
  const std::string& temporaryPath() const { return temporaryPath_; }
  // The name it is installed under (a typed link's file, resolved).
  const std::string& target() const { return target_; }

  // Leaves the file under its temporary name when the PendingFile goes, for
  // an install that a journal records and renames itself.
  void Keep() { committed_ = true; }

  // Syncs the file (unless `durable` is false: for files that are made again
  // at any time) and renames it over `target`; it stays open (and locked)
  // until the PendingFile goes. ok, or the cause: `target` is untouched and
  // the temporary file is removed.
  Status Commit(bool durable = true);

 private:
  PendingFile(FileSystem& files, std::string target, std::string temporaryPath,
              std::unique_ptr<File> file);
  FileSystem& files_;
  std::string target_;
  std::string temporaryPath_;
  std::unique_ptr<File> file_;
  bool committed_ = false;
};

}  // namespace zeb
