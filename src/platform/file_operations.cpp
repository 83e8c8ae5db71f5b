#include "platform/file_operations.h"

#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

namespace zeb {
namespace {

// A target that is a symbolic link is replaced where the link points, so that
// the link stays a link.
std::string ResolvedTarget(FileSystem& files, const std::string& target) {
  FileInfo info;
  if (!files.LinkStat(target, &info).ok() || info.type != FileType::kSymbolicLink) return target;
  std::string resolved;
  if (!files.ResolvePath(target, &resolved).ok()) return target;
  return resolved;
}

std::string TemporaryNameBeside(const std::string& target) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
  const auto slash = target.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string name = prefix + "." + base + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
  return name;
}

// The permissions of a regular file at `target`, which its replacement takes
// over, so that a collection that the user shared or protected stays that way.
bool PermissionsOf(FileSystem& files, const std::string& target, unsigned* permissions) {
  FileInfo info;
  if (!files.Stat(target, &info).ok() || info.type != FileType::kRegular) return false;
  *permissions = info.permissions;
  return true;
}

// Copies `source` to a new file installed as `target`, for a rename that
// cannot cross file systems.
Status CopyOver(FileSystem& files, const std::string& source, const std::string& target) {
  std::unique_ptr<File> in;
  if (Status opened = files.Open(source, OpenMode::kRead, &in); !opened.ok()) return opened;
  std::unique_ptr<PendingFile> out;
  if (Status created = PendingFile::Create(files, target, &out); !created.ok()) return created;
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    const long got = in->Read(chunk.data(), static_cast<long>(chunk.size()));
    if (got < 0) return in->error();
    if (got == 0) break;
    if (out->file().Write(chunk.data(), got) != got) return out->file().error();
  }
  return out->Commit();
}

}  // namespace

bool FileExists(FileSystem& files, const std::string& path) { return files.Readable(path); }

bool NothingAtPath(FileSystem& files, const std::string& path) {
  FileInfo info;
  return files.LinkStat(path, &info).code() == ENOENT;
}

bool IsSameFile(FileSystem& files, const std::string& a, const std::string& b) {
  FileInfo first, second;
  return files.Stat(a, &first).ok() && files.Stat(b, &second).ok() &&
         first.device == second.device && first.inode == second.inode;
}

Status ReplaceFile(FileSystem& files, const std::string& source, const std::string& linkOrTarget) {
  const std::string target = ResolvedTarget(files, linkOrTarget);
  if (unsigned permissions; PermissionsOf(files, target, &permissions))
    files.SetPermissions(source, permissions);
  const Status renamed = files.Rename(source, target);
  if (renamed.ok() || renamed.code() != EXDEV) return renamed;
  if (Status copied = CopyOver(files, source, target); !copied.ok()) return copied;
  // The target is complete and installed; a source that cannot be removed is
  // only a leftover copy, so the replacement still counts as done.
  files.Remove(source);
  return {};
}

Status PendingFile::Create(FileSystem& files, const std::string& target,
                           std::unique_ptr<PendingFile>* pending) {
  pending->reset();
  const std::string installed = ResolvedTarget(files, target);
  Status created;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = TemporaryNameBeside(installed);
    std::unique_ptr<File> file;
    created = files.CreateExclusive(temporary, &file);
    if (created.ok()) {
      if (unsigned permissions; PermissionsOf(files, installed, &permissions))
        file->SetPermissions(permissions);
      pending->reset(new PendingFile(files, installed, std::move(temporary), std::move(file)));
      return {};
    }
    if (created.code() != EEXIST) break;
  }
  return created;
}

PendingFile::PendingFile(FileSystem& files, std::string target, std::string temporaryPath,
                         std::unique_ptr<File> file)
    : files_(files),
      target_(std::move(target)),
      temporaryPath_(std::move(temporaryPath)),
      file_(std::move(file)) {}

PendingFile::~PendingFile() {
  if (committed_) return;
  file_.reset();
  files_.Discard(temporaryPath_);
}

Status PendingFile::Commit() {
  if (committed_) return {};
  Status done = file_->Sync();
  if (done.ok()) done = file_->Close();
  if (done.ok()) done = files_.Rename(temporaryPath_, target_);
  if (!done.ok()) {
    files_.Discard(temporaryPath_);
    return done;
  }
  committed_ = true;
  return {};
}

}  // namespace zeb
