#include "platform/file_operations.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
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

// The prefix of the temporary files beside `target`.
std::string TemporaryPrefixBeside(const std::string& target) {
  const auto slash = target.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  return prefix + "." + base + ".zebconv-";
}

// A replacement keeps the permissions of the regular file at `target`, so
// that a collection that the user shared or protected stays that way; and
// its owner and group where this process may set them (root converting
// another user's file), so that the file stays the user's. The owner goes
// first: changing it clears the set-id bits. Best effort.
void TakeAttributesOf(FileSystem& files, const std::string& target, const std::string& path,
                      OutputName name = OutputName::kTyped) {
  FileInfo info;
  const Status found = name == OutputName::kTyped ? files.Stat(target, &info) : files.LinkStat(target, &info);
  if (!found.ok() || info.type != FileType::kRegular) return;
  // A derived name that another user's file holds lends us nothing of it.
  if (name == OutputName::kDerived && info.owner != ::geteuid()) return;
  FileInfo own;
  if (files.LinkStat(path, &own).ok() && (own.owner != info.owner || own.group != info.group))
    (void)files.SetOwner(path, info.owner, info.group);
  (void)files.SetPermissions(path, info.permissions);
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

// Where `path` leads once the directory it lies in is resolved (its links
// too); the path made absolute when that directory cannot be.
std::string PlaceOf(FileSystem& files, const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  std::string directory;
  if (!files.ResolvePath(absolute.parent_path().string(), &directory).ok()) return absolute.string();
  return (std::filesystem::path(directory) / absolute.filename()).string();
}

}  // namespace

bool FileExists(FileSystem& files, const std::string& path) { return files.Readable(path); }

bool NothingAtPath(FileSystem& files, const std::string& path) {
  FileInfo info;
  return files.LinkStat(path, &info).code() == ENOENT;
}

bool IsSameFile(FileSystem& files, const std::string& a, const std::string& b) {
  FileInfo first, second;
  const bool firstExists = files.Stat(a, &first).ok();
  const bool secondExists = files.Stat(b, &second).ok();
  if (firstExists && secondExists) return first.device == second.device && first.inode == second.inode;
  if (firstExists || secondExists) return false;
  return PlaceOf(files, a) == PlaceOf(files, b);
}

Status ReplaceFile(FileSystem& files, const std::string& source, const std::string& linkOrTarget) {
  const std::string target = ResolvedTarget(files, linkOrTarget);
  TakeAttributesOf(files, target, source);
  const Status renamed = files.Rename(source, target);
  if (renamed.ok() || renamed.code() != EXDEV) return renamed;
  if (Status copied = CopyOver(files, source, target); !copied.ok()) return copied;
  // The target is complete and installed; a source that cannot be removed is
  // only a leftover copy, so the replacement still counts as done.
  files.Remove(source);
  return {};
}

Status PendingFile::Create(FileSystem& files, const std::string& target,
                           std::unique_ptr<PendingFile>* pending, OutputName name, Leftovers leftovers) {
  pending->reset();
  const std::string installed = name == OutputName::kTyped ? ResolvedTarget(files, target) : target;
  std::string temporary;
  std::unique_ptr<File> file;
  if (Status created = files.CreateOwn(TemporaryPrefixBeside(installed), &file, &temporary, leftovers);
      !created.ok())
    return created;
  TakeAttributesOf(files, installed, temporary, name);
  pending->reset(new PendingFile(files, installed, std::move(temporary), std::move(file)));
  return {};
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

Status PendingFile::Commit(bool durable) {
  if (committed_) return {};
  // Renamed while still open: its lock tells a cleaner that it is no leftover.
  Status done = durable ? file_->Sync() : Status{};
  if (done.ok()) done = files_.Rename(temporaryPath_, target_, durable);
  if (!done.ok()) {
    files_.Discard(temporaryPath_);
    return done;
  }
  committed_ = true;
  return {};
}

}  // namespace zeb
