#pragma once
// Files by path: the one seam between the program and the disk. The runs, the
// settings and the page output are handed a FileSystem and never reach the
// disk another way, so tests can give them one that fails on demand or lives
// in memory.
//
// Every call reports its result as a Status: ok, or the cause with the path it
// concerns. The queries Readable, ListDirectory and the *Stat calls change
// nothing.
//
// Locks are advisory, between runs of this program: a file's lock lasts as
// long as the handle it was taken on stays open.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/append_journal.h"
#include "platform/file.h"
#include "platform/status.h"

namespace zeb {

enum class FileType { kRegular, kDirectory, kSymbolicLink, kOther };

struct FileInfo {
  FileType type = FileType::kRegular;
  FileOffset size = 0;
  unsigned permissions = 0;  // the mode bits 07777
  // Two paths name one file when both numbers agree.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  unsigned owner = 0;  // user and group ids
  unsigned group = 0;
};

// One entry of a directory.
struct DirectoryEntry {
  std::string name;
  FileType type = FileType::kRegular;
};

// What CreateOwn does first about the files that killed runs left under its
// prefix: removes them, or, for a caller that removed them already (those of
// many prefixes, from one listing of their directory), nothing.
enum class Leftovers { kRemove, kRemovedAlready };

// An append to a text file under way (FileSystem::BeginAppend): while it
// lives, its journal records the text's old length, and a signal that ends
// the program cuts the text back to it first.
class AppendGuard {
 public:
  // Ends the guard; the journal stays for the next run to undo the append.
  virtual ~AppendGuard() = default;
  // The text is whole (or cut back): ends the guard, then removes the journal.
  // ok, or the cause (the journal stays then, and the next run undoes the append).
  virtual Status Finish() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens `path` in `mode`. ok with the handle in `*file`; otherwise `*file`
  // is null and the status gives the cause: ENOENT when kRead or kWrite finds
  // nothing (or a directory on the way is missing), EISDIR for a directory,
  // EACCES when the user may not. Reads are buffered inside the handle;
  // writes go straight to the file.
  virtual Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) = 0;

  // Creates a new, empty file at `path` for writing and reading, with the
  // permissions of any new file (0666 under the umask). ok with the handle in
  // `*file`; EEXIST when anything is at `path` already (a link included, which
  // is never followed), or the cause of another failure.
  virtual Status CreateExclusive(const std::string& path, std::unique_ptr<File>* file) = 0;

  // Creates a new file of our own (temporary files, work files) named `prefix`
  // and six random letters or digits, exclusively (never through a link), for
  // writing and reading, locked for as long as the handle is open. What killed
  // runs left under the prefix (files of this user that nobody holds locked)
  // is removed first, unless the caller removed it already (`leftovers`). ok
  // with the handle in `*file` and its name in `*path`, or the cause.
  virtual Status CreateOwn(const std::string& prefix, std::unique_ptr<File>* file, std::string* path,
                           Leftovers leftovers = Leftovers::kRemove) = 0;

  // Opens the file at `path` (links followed) for reading and takes its lock,
  // waiting for it; since a writer replaces a file by renaming another over
  // it, the lock is taken anew until it is held on the file that `path` names.
  // ok with the handle in `*file`, or the cause (ENOENT when nothing is there).
  virtual Status OpenLocked(const std::string& path, std::unique_ptr<File>* file) = 0;

  // Deletes the file at `path` (a link itself, not what it points to). ok, or
  // the cause (ENOENT when nothing is there).
  virtual Status Remove(const std::string& path) = 0;

  // Removes a file that a failed operation leaves behind. Best effort, and
  // silent: it reports nothing, so cleaning up never hides the cause that is
  // being reported, and a test's faults never strike it.
  virtual void Discard(const std::string& path) = 0;

  // Renames `from` to `to`, replacing `to`, and with `durable` makes the
  // rename durable in `to`'s directory where the file system can (a file that
  // is made again at any time needs no such wait). ok, or the cause; `from`
  // and `to` are then unchanged. EXDEV: the two lie on different file systems.
  virtual Status Rename(const std::string& from, const std::string& to, bool durable = true) = 0;

  // What is at `path`, following links. ok with `*info` filled, or the cause
  // (ENOENT when nothing is there).
  virtual Status Stat(const std::string& path, FileInfo* info) = 0;

  // What is at `path` itself: a link is reported as kSymbolicLink. ok with
  // `*info` filled, or the cause (ENOENT when nothing is there).
  virtual Status LinkStat(const std::string& path, FileInfo* info) = 0;

  // The absolute path of what `path` names, every link resolved. ok with
  // `*resolved` set, or the cause (ENOENT for a dangling link).
  virtual Status ResolvePath(const std::string& path, std::string* resolved) = 0;

  // Sets the permission bits (07777) of the file at `path`. ok, or the cause.
  virtual Status SetPermissions(const std::string& path, unsigned permissions) = 0;

  // Gives the file at `path` itself (never what a link points to) the user
  // and group ids `owner` and `group`. ok, or the cause (EPERM where this
  // process may not).
  virtual Status SetOwner(const std::string& path, unsigned owner, unsigned group) = 0;

  // True when `path` names something that can be opened for reading and is
  // no directory. A query: false for every failure, with no cause.
  virtual bool Readable(const std::string& path) = 0;

  // False when this user may not write to the existing file at `path`
  // (permission denied, a read-only file system). A query, with no cause.
  virtual bool Writable(const std::string& path) = 0;

  // The entries of the directory at `path`, without "." and "..", in no
  // particular order. A link is reported as kSymbolicLink, or with
  // `followLinks` as what it points to (kOther when it points nowhere). ok
  // with `*entries` filled, or the cause (ENOENT, ENOTDIR, EACCES).
  virtual Status ListDirectory(const std::string& path, bool followLinks,
                               std::vector<DirectoryEntry>* entries) = 0;

  // Creates the directory at `path` and every missing one on the way to it,
  // with the permissions of any new directory (0777 under the umask). ok,
  // also when it is a directory already; ENOTDIR when a file is in the way,
  // or the cause of another failure.
  virtual Status CreateDirectories(const std::string& path) = 0;

  // The program's standard output and standard error, for writing only (a
  // read or a seek fails). Owned by the file system, open as long as it lives.
  virtual File& StandardOutput() = 0;
  virtual File& StandardError() = 0;

  // The journal of appends to the open text `text` (append_journal.h), at
  // `journalPath`; every call is made with the text's lock held.
  // Looks for a journal that a killed run left and undoes the append it records.
  virtual JournalRecovery UndoInterruptedAppend(File& text, const std::string& journalPath) = 0;
  // Writes the journal recording `oldLength`, durably, and guards the append
  // that follows: SIGINT, SIGTERM and SIGHUP cut the text back, remove the
  // journal, print `interruptedMessage` (its line end included) on standard
  // error and end the program with kInterruptedExitCode. ok with the guard in
  // `*guard`, or the cause (nothing is left behind then). A text that cannot
  // outlive this program (in memory) needs neither journal nor guard.
  virtual Status BeginAppend(File& text, FileOffset oldLength, const std::string& journalPath,
                             const std::string& interruptedMessage,
                             std::unique_ptr<AppendGuard>* guard) = 0;
};

}  // namespace zeb
