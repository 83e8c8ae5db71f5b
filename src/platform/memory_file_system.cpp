/*
 * Keeps each file as a shared Node that both a path map and the open handles point to, so renaming
 * or removing changes just the map. Opening looks the path up, checks through CanHoldFile that its
 * directory exists, and hands out a MemoryHandle with a position of its own. Appends are recorded
 * apart from the files: BeginAppend stores the text's old length under the journal path, the
 * guard's Finish drops that record, and UndoInterruptedAppend uses one that stayed to cut the text
 * back.
 */
#include "platform/memory_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace zeb {
namespace {

// Handles on one file share its bytes but not their position. A null node_ marks a closed handle,
// and calls that need the bytes then fail with EBADF.
class MemoryHandle : public File {
 public:
  MemoryHandle(std::shared_ptr<MemoryFileSystem::Node> node, std::string path)
      : node_(std::move(node)), path_(std::move(path)) {}

  long Read(void* buffer, long count) override {
    if (!node_) return Failed(EBADF);
    const auto size = static_cast<FileOffset>(node_->bytes.size());
    if (count <= 0 || position_ >= size) return 0;
    // Cut to what is left: with 10 bytes, position 8 and count 5, 2 are copied, and the next call
    // returns 0 for the end of the file.
    const long n = static_cast<long>(std::min<FileOffset>(count, size - position_));
    std::memcpy(buffer, node_->bytes.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
  }

  long Write(const void* buffer, long count) override {
    if (!node_) return Failed(EBADF);
    if (count <= 0) return 0;
    const auto end = static_cast<size_t>(position_ + count);
    // Grows the file but never shrinks it. After a seek past the end the gap reads as zeros: 3
    // bytes written at 10 into a 4-byte file make it 13 long, with bytes 4 to 9 zero.
    if (end > node_->bytes.size()) node_->bytes.resize(end);
    std::memcpy(node_->bytes.data() + position_, buffer, static_cast<size_t>(count));
    position_ += count;
    return count;
  }

  FileOffset Seek(FileOffset offset, SeekOrigin origin) override {
    if (!node_) return Failed(EBADF);
    FileOffset base = 0;
    if (origin == SeekOrigin::kCurrent) base = position_;
    if (origin == SeekOrigin::kEnd) base = static_cast<FileOffset>(node_->bytes.size());
    // Checked before position_ changes, so a refused seek leaves it where it was. A position past
    // the end is allowed.
    if (base + offset < 0) return Failed(EINVAL);
    position_ = base + offset;
    return position_;
  }

  Status Truncate(FileOffset size) override {
    if (!node_) return Status::Error(EBADF, path_);
    if (size < 0) return Status::Error(EINVAL, path_);
    node_->bytes.resize(static_cast<size_t>(size));
    return {};
  }

  Status Sync() override { return node_ ? Status() : Status::Error(EBADF, path_); }

  Status Close() override {
    // Gives up this handle's share only: the bytes live on while files_ or another handle holds
    // the Node.
    node_.reset();
    return {};
  }

  Status SetPermissions(unsigned permissions) override {
    if (!node_) return Status::Error(EBADF, path_);
    node_->permissions = permissions & 07777;
    return {};
  }

 private:
  long Failed(int code) {
    Fail(code, path_);
    return -1;
  }

  std::shared_ptr<MemoryFileSystem::Node> node_;
  std::string path_;
  FileOffset position_ = 0;
};

// An append's journal in memory: removed when the append ends whole.
class MemoryAppendGuard : public AppendGuard {
 public:
  // Refers to the file system's own map, so the guard must not outlive it. Destroyed without
  // Finish, it leaves the journal in place for UndoInterruptedAppend to find.
  MemoryAppendGuard(std::map<std::string, FileOffset>& journals, std::string journalPath)
      : journals_(journals), journalPath_(std::move(journalPath)) {}
  Status Finish() override {
    journals_.erase(journalPath_);
    return {};
  }

 private:
  std::map<std::string, FileOffset>& journals_;
  std::string journalPath_;
};

}  // namespace

// DirectoryOf yields "/" for "/a" and "." for "a", so files with such paths can be made at once.
MemoryFileSystem::MemoryFileSystem() : directories_{"/", "."} {}

void MemoryFileSystem::AddDirectory(const std::string& path) { directories_.insert(path); }

void MemoryFileSystem::SetContents(const std::string& path, Bytes bytes) {
  // A new Node rather than new bytes in the old one: handles already open on the path keep the
  // former contents.
  auto node = NewNode();
  node->bytes = std::move(bytes);
  files_[path] = std::move(node);
}

std::optional<MemoryFileSystem::Bytes> MemoryFileSystem::Contents(const std::string& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  return found->second->bytes;
}

std::vector<std::string> MemoryFileSystem::Files() const {
  std::vector<std::string> paths;
  for (const auto& entry : files_) paths.push_back(entry.first);
  return paths;
}

std::vector<std::string> MemoryFileSystem::Journals() const {
  std::vector<std::string> paths;
  for (const auto& entry : journals_) paths.push_back(entry.first);
  return paths;
}

std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::NewNode() {
  auto node = std::make_shared<Node>();
  node->inode = nextInode_++;
  return node;
}

Status MemoryFileSystem::CanHoldFile(const std::string& path) const {
  if (directories_.count(path)) return Status::Error(EISDIR, path);
  if (!directories_.count(DirectoryOf(path))) return Status::Error(ENOENT, path);
  return {};
}

Status MemoryFileSystem::Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) {
  file->reset();
  if (Status holds = CanHoldFile(path); !holds.ok()) return holds;
  auto found = files_.find(path);
  if (found == files_.end()) {
    if (mode != OpenMode::kCreate) return Status::Error(ENOENT, path);
    found = files_.emplace(path, NewNode()).first;
  } else if (mode == OpenMode::kCreate) {
    // Empties the Node in place: inode, permissions and owner stay, and other handles on the file
    // see it empty.
    found->second->bytes.clear();
  }
  *file = std::make_unique<MemoryHandle>(found->second, path);
  return {};
}

Status MemoryFileSystem::CreateExclusive(const std::string& path, std::unique_ptr<File>* file) {
  file->reset();
  // Comes before CanHoldFile, which would answer EISDIR for a directory: CreateOwn moves on to
  // another name only on EEXIST.
  if (files_.count(path) || directories_.count(path)) return Status::Error(EEXIST, path);
  if (Status holds = CanHoldFile(path); !holds.ok()) return holds;
  auto node = NewNode();
  files_[path] = node;
  *file = std::make_unique<MemoryHandle>(std::move(node), path);
  return {};
}

Status MemoryFileSystem::CreateOwn(const std::string& prefix, std::unique_ptr<File>* file, std::string* path,
                                   Leftovers) {
  for (;;) {
    // The count is padded to six digits, 7 giving "000007"; the min keeps the unsigned subtraction
    // from wrapping once there are seven digits. A taken name is passed over by counting on, and
    // any other result ends the loop.
    std::string suffix = std::to_string(++ownFiles_);
    *path = prefix + std::string(6 - std::min<std::size_t>(6, suffix.size()), '0') + suffix;
    const Status created = CreateExclusive(*path, file);
    if (created.code() != EEXIST) return created;
  }
}

Status MemoryFileSystem::OpenLocked(const std::string& path, std::unique_ptr<File>* file) {
  return Open(path, OpenMode::kRead, file);
}

Status MemoryFileSystem::Remove(const std::string& path) {
  if (directories_.count(path)) return Status::Error(EISDIR, path);
  if (files_.erase(path) == 0) return Status::Error(ENOENT, path);
  return {};
}

void MemoryFileSystem::Discard(const std::string& path) { files_.erase(path); }

Status MemoryFileSystem::Rename(const std::string& from, const std::string& to, bool) {
  const auto found = files_.find(from);
  if (found == files_.end()) return Status::Error(ENOENT, to);
  if (Status holds = CanHoldFile(to); !holds.ok()) return holds;
  if (from == to) return {};
  // Holds the Node while its old entry goes. A file already at `to` loses its entry, but handles
  // open on it still reach its bytes.
  auto node = found->second;
  files_.erase(found);
  files_[to] = std::move(node);
  return {};
}

Status MemoryFileSystem::Stat(const std::string& path, FileInfo* info) {
  if (directories_.count(path)) {
    *info = FileInfo{FileType::kDirectory, 0, 0755, 1, 0};
    return {};
  }
  const auto found = files_.find(path);
  if (found == files_.end()) return Status::Error(ENOENT, path);
  const Node& node = *found->second;
  *info = FileInfo{FileType::kRegular, static_cast<FileOffset>(node.bytes.size()),
                   node.permissions, 1, node.inode, node.owner, node.group};
  return {};
}

Status MemoryFileSystem::LinkStat(const std::string& path, FileInfo* info) {
  return Stat(path, info);
}

Status MemoryFileSystem::ResolvePath(const std::string& path, std::string* resolved) {
  if (!files_.count(path) && !directories_.count(path)) return Status::Error(ENOENT, path);
  *resolved = path;
  return {};
}

Status MemoryFileSystem::SetPermissions(const std::string& path, unsigned permissions) {
  const auto found = files_.find(path);
  if (found == files_.end()) return Status::Error(ENOENT, path);
  found->second->permissions = permissions & 07777;
  return {};
}

bool MemoryFileSystem::Readable(const std::string& path) { return files_.count(path) != 0; }

Status MemoryFileSystem::SetOwner(const std::string& path, unsigned owner, unsigned group) {
  const auto found = files_.find(path);
  if (found == files_.end()) return Status::Error(ENOENT, path);
  found->second->owner = owner;
  found->second->group = group;
  return {};
}

bool MemoryFileSystem::Writable(const std::string& path) {
  const auto found = files_.find(path);
  return found != files_.end() && (found->second->permissions & 0200) != 0;
}

Status MemoryFileSystem::ListDirectory(const std::string& path, bool,
                                      std::vector<DirectoryEntry>* entries) {
  entries->clear();
  if (!directories_.count(path)) return Status::Error(files_.count(path) ? ENOTDIR : ENOENT, path);
  for (const auto& entry : files_) {
    if (entry.first != path && DirectoryOf(entry.first) == path)
      entries->push_back({std::string(BaseName(entry.first)), FileType::kRegular});
  }
  for (const std::string& directory : directories_) {
    // "/" and "." are their own DirectoryOf, so without the first test each would list itself.
    if (directory != path && DirectoryOf(directory) == path)
      entries->push_back({std::string(BaseName(directory)), FileType::kDirectory});
  }
  return {};
}

Status MemoryFileSystem::CreateDirectories(const std::string& path) {
  // Takes the path one prefix at a time, "/a/b" giving "/a" and then "/a/b". The search starts at
  // 1 so that a leading slash makes no empty step. When a step turns out to be a file, the
  // directories added before it stay.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    std::string step = path.substr(0, end);
    while (step.size() > 1 && step.back() == '/') step.pop_back();
    if (files_.count(step)) return Status::Error(ENOTDIR, path);
    if (!step.empty()) directories_.insert(step);
    if (end == std::string::npos) break;
  }
  return {};
}

JournalRecovery MemoryFileSystem::UndoInterruptedAppend(File& text, const std::string& journalPath) {
  const auto found = journals_.find(journalPath);
  if (found == journals_.end()) return {};
  // With an old length of 100, a text of 140 is cut to 100 and reported as kUndone; one of 80 is
  // already shorter, so it is left alone and reported as kStale. The journal goes in both cases,
  // but stays when the seek or the cut fails, so the undo can be tried again.
  const FileOffset oldLength = found->second;
  const FileOffset length = text.Seek(0, SeekOrigin::kEnd);
  if (length < 0) return {JournalFound::kFailed, 0, Status::Error(text.error().code(), journalPath)};
  // As on the disk, the cut comes before the journal that asks for it goes.
  if (oldLength <= length) {
    if (Status cut = text.Truncate(oldLength); !cut.ok())
      return {JournalFound::kFailed, 0, Status::Error(cut.code(), journalPath)};
  }
  journals_.erase(journalPath);
  if (oldLength > length) return {JournalFound::kStale, 0, {}};
  return {JournalFound::kUndone, oldLength, {}};
}

Status MemoryFileSystem::BeginAppend(File&, FileOffset oldLength, const std::string& journalPath,
                                     const std::string&, std::unique_ptr<AppendGuard>* guard) {
  guard->reset();
  // A journal that stayed must be undone first: overwriting it would lose the length to cut back
  // to.
  if (journals_.count(journalPath)) return Status::Error(EEXIST, journalPath);
  journals_[journalPath] = oldLength;
  *guard = std::make_unique<MemoryAppendGuard>(journals_, journalPath);
  return {};
}

}  // namespace zeb
