// What may be written as an output, for every kind of thing at its path.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/output_target.h"
#include "platform/posix_file_system.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::TempDir;

// Each case builds something at a path and names the refusal expected for it. Links are judged by
// what they lead to, so a link to a read-only file is refused just as the file itself is.
TEST(OutputTargetTest, OnlyAWritableRegularFileOrNothing) {
  struct Case {
    const char* name;
    std::function<std::string(const TempDir&)> make;  // returns the path to check
    OutputRefusal refusal;
  };
  // The text goes in before the mode is set: with 0444 or 0 in place first, an ordinary user could
  // not write it.
  const auto file = [](const TempDir& dir, mode_t mode) {
    test::WriteText(dir.File("f"), "x");
    ::chmod(dir.File("f").c_str(), mode);
    return dir.File("f");
  };
  const Case cases[] = {
      {"nothing", [](const TempDir& dir) { return dir.File("new"); }, OutputRefusal::kNone},
      {"a regular file", [&](const TempDir& dir) { return file(dir, 0644); }, OutputRefusal::kNone},
      {"a read-only file", [&](const TempDir& dir) { return file(dir, 0444); }, OutputRefusal::kReadOnly},
      {"a file without any write bit", [&](const TempDir& dir) { return file(dir, 0); }, OutputRefusal::kReadOnly},
      {"a FIFO",
       [](const TempDir& dir) {
         ::mkfifo(dir.File("fifo").c_str(), 0644);
         return dir.File("fifo");
       },
       OutputRefusal::kNotRegular},
      {"a device", [](const TempDir&) { return std::string("/dev/null"); }, OutputRefusal::kNotRegular},
      {"a directory", [](const TempDir& dir) { return dir.path(); }, OutputRefusal::kNotRegular},
      {"a link to a regular file",
       [&](const TempDir& dir) {
         // The inner call creates "f" and hands back its path, so the link has a target when the
         // check follows it.
         std::filesystem::create_symlink(file(dir, 0644), dir.File("link"));
         return dir.File("link");
       },
       OutputRefusal::kNone},
      {"a link to a read-only file",
       [&](const TempDir& dir) {
         std::filesystem::create_symlink(file(dir, 0444), dir.File("link"));
         return dir.File("link");
       },
       OutputRefusal::kReadOnly},
      {"a link to a device",
       [](const TempDir& dir) {
         std::filesystem::create_symlink("/dev/zero", dir.File("link"));
         return dir.File("link");
       },
       OutputRefusal::kNotRegular},
  };
  PosixFileSystem files;
  for (const Case& c : cases) {
    // A new directory for each case: the cases reuse the names "f" and "link", and create_symlink
    // throws when the name is already taken.
    TempDir dir;
    EXPECT_EQ(CheckOutputTarget(files, c.make(dir)), c.refusal) << c.name;
  }
  // The path opens the message as it was given, with no quotes or directory added.
  EXPECT_EQ(DescribeOutputRefusal(OutputRefusal::kReadOnly, "a.zol"), "a.zol is read-only");
  EXPECT_EQ(DescribeOutputRefusal(OutputRefusal::kNotRegular, "x"), "x is not a regular file");
}

}  // namespace
}  // namespace zeb
