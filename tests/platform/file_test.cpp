#include <gtest/gtest.h>

#include <string>

#include "platform/fault_injection.h"
#include "platform/file_system.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::TempDir;

TEST(PosixFileTest, ReadsWritesAndSeeks) {
  TempDir dir;
  const std::string path = dir.File("a.bin");
  auto file = OpenFile(path, OpenMode::kCreate);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Write("hello", 5), 5);
  EXPECT_EQ(file->Seek(0, SeekOrigin::kStart), 0);
  char buffer[8] = {};
  EXPECT_EQ(file->Read(buffer, 8), 5);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  EXPECT_EQ(file->Read(buffer, 8), 0);
  EXPECT_EQ(file->Seek(-1, SeekOrigin::kStart), -1);
}

TEST(PosixFileTest, ReadLineStopsAtCrLf) {
  TempDir dir;
  test::WriteText(dir.File("t.txt"), "ab\ncd\r\nef");
  auto file = OpenFile(dir.File("t.txt"), OpenMode::kRead);
  ASSERT_TRUE(file);
  char buffer[16];
  EXPECT_EQ(file->ReadLine(buffer, 16), 7);
  EXPECT_EQ(file->ReadLine(buffer, 16), 2);
  EXPECT_EQ(file->ReadLine(buffer, 16), 0);
}

TEST(FaultSeamTest, ArmedWriteFails) {
  ResetFaults();
  TempDir dir;
  auto file = OpenFile(dir.File("a"), OpenMode::kCreate);
  ASSERT_TRUE(file);
  ArmFault(FileOp::kWrite, 2, FaultKind::kDiskFull);
  EXPECT_EQ(file->Write("abcd", 4), 4);
  EXPECT_EQ(file->Write("abcd", 4), 2);
  EXPECT_TRUE(FaultFired());
  EXPECT_EQ(LastFileError(), "No space left on device");
  ResetFaults();
}

}  // namespace
}  // namespace zeb
