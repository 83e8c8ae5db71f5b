#pragma once
// The lock of a collection, held for the length of a run (file_lock.h): runs
// on one collection (upgrade, to-text, to-collection, printing) take turns,
// so none of them replaces the file while another reads or rebuilds it.
// Nothing is locked while nothing is at the path.

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace zeb {

class CollectionLock {
 public:
  // Takes the lock of the file at `path`, waiting for it, when there is one.
  CollectionLock(FileSystem& files, std::string path);
  CollectionLock(const CollectionLock&) = delete;
  CollectionLock& operator=(const CollectionLock&) = delete;
  // Takes the lock now if it is not held yet (the file was just created).
  void Take();
  // Lets go of the lock and takes it anew on the file that the path names
  // now: an upgrade renamed a new file in, and a lock held on the replaced
  // one would keep no other run out of the new one.
  void Retake();

 private:
  FileSystem& files_;
  std::string path_;
  std::unique_ptr<File> held_;
};

}  // namespace zeb
