// Making an empty collection where a run found none: another run may install
// its collection there at the same moment.

#include "collection/empty_collection.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"
#include "recording_services.h"
#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

// A file system on which another run installs `installed` at `path` just
// before this run creates its file there, however it creates it.
class RacingFileSystem : public MemoryFileSystem {
 public:
  RacingFileSystem(std::string path, Bytes installed) : path_(std::move(path)), installed_(std::move(installed)) {}
  Status CreateExclusive(const std::string& path, std::unique_ptr<File>* file) override {
    Race(path);
    return MemoryFileSystem::CreateExclusive(path, file);
  }
  Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) override {
    if (mode == OpenMode::kCreate) Race(path);
    return MemoryFileSystem::Open(path, mode, file);
  }

 private:
  void Race(const std::string& path) {
    if (path == path_) SetContents(path_, installed_);
  }
  std::string path_;
  Bytes installed_;
};

TEST(EmptyCollectionTest, ACollectionInstalledMeanwhileIsKept) {
  const MemoryFileSystem::Bytes installed = {'t', 'h', 'e', 'i', 'r', 's'};
  RacingFileSystem files("/c.zol", installed);
  RecordingServices services;
  const RunContext context{files, services, {}, {}};
  EXPECT_TRUE(CreateEmptyZolmarFile(context, "/c.zol", true).ok());
  EXPECT_EQ(files.Contents("/c.zol"), installed);
  EXPECT_TRUE(services.messages.empty());
}

TEST(EmptyCollectionTest, ReplacesWhatWasThere) {
  MemoryFileSystem files;
  files.SetContents("/c.zol", {'o', 'l', 'd'});
  RecordingServices services;
  const RunContext context{files, services, {}, {}};
  ASSERT_TRUE(CreateEmptyZolmarFile(context, "/c.zol", true).ok());
  const auto bytes = files.Contents("/c.zol");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), kZolmarHeader.size() + kZolmarSlots * kZolmarStatusSize);
  EXPECT_TRUE(std::equal(kZolmarHeader.begin(), kZolmarHeader.end(), bytes->begin()));
}

}  // namespace
}  // namespace zeb
