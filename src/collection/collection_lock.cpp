/*
 * Locks a collection by holding its file open; a failed attempt is not reported.
 */
#include "collection/collection_lock.h"

namespace zeb {

CollectionLock::CollectionLock(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {
  Take();
}

void CollectionLock::Take() {
  if (!held_) (void)files_.OpenLocked(path_, &held_);
}

void CollectionLock::Retake() {
  // Emptied first, because Take does nothing while a lock is held.
  held_.reset();
  Take();
}

}  // namespace zeb
