// The seam that lets a test make one file operation fail: each kind is
// counted, only the armed one fails, and it fails the way the callers expect.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fault_scope.h"
#include "platform/file_system.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::TempDir;

// One operation of a kind, done on a fresh file in `dir`; true when it succeeded.
struct OpCase {
  const char* name;
  FileOp op;
  std::function<bool(File&, const TempDir&)> run;
};

const OpCase kOpCases[] = {
    {"Open", FileOp::kOpen,
     [](File&, const TempDir& dir) { return OpenFile(dir.File("f"), OpenMode::kRead) != nullptr; }},
    {"Read", FileOp::kRead,
     [](File&, const TempDir& dir) {
       // A fresh handle, since a handle serves what it has read ahead without reading again.
       auto f = OpenFile(dir.File("f"), OpenMode::kRead);
       char b[4];
       return f && f->Read(b, 4) == 4;
     }},
    {"Write", FileOp::kWrite, [](File& f, const TempDir&) { return f.Write("wxyz", 4) == 4; }},
    {"Seek", FileOp::kSeek, [](File& f, const TempDir&) { return f.Seek(1, SeekOrigin::kStart) == 1; }},
    {"Truncate", FileOp::kTruncate, [](File& f, const TempDir&) { return f.Truncate(8); }},
    {"Sync", FileOp::kSync, [](File& f, const TempDir&) { return f.Sync(); }},
    {"Rename", FileOp::kRename,
     [](File&, const TempDir& dir) {
       test::WriteText(dir.File("r"), "r");
       return RenameFile(dir.File("r"), dir.File("r2"));
     }},
    {"Remove", FileOp::kRemove,
     [](File&, const TempDir& dir) {
       test::WriteText(dir.File("d"), "d");
       return RemoveFile(dir.File("d"));
     }},
};

class FaultSeamTest : public testing::TestWithParam<OpCase> {};

TEST_P(FaultSeamTest, OnlyTheNthOperationOfTheArmedKindFails) {
  const OpCase& c = GetParam();
  test::FaultScope faults;
  TempDir dir;
  test::WriteText(dir.File("f"), "0123456789");
  auto file = OpenFile(dir.File("f"), OpenMode::kWrite);
  ASSERT_TRUE(file);
  ArmFault(c.op, 3);
  const int before = OperationCount(c.op);
  EXPECT_TRUE(c.run(*file, dir));
  EXPECT_TRUE(c.run(*file, dir));
  EXPECT_FALSE(FaultFired());
  EXPECT_FALSE(c.run(*file, dir));
  EXPECT_TRUE(FaultFired());
  EXPECT_EQ(LastFileError(), "Input/output error");
  EXPECT_TRUE(c.run(*file, dir)) << "a fault strikes once";
  EXPECT_GE(OperationCount(c.op), before + 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FaultSeamTest, testing::ValuesIn(kOpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FaultSeamTest, AFailedReadOrSeekLeavesThePosition) {
  test::FaultScope faults;
  TempDir dir;
  test::WriteText(dir.File("f"), "0123456789");
  auto file = OpenFile(dir.File("f"), OpenMode::kRead);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->Seek(3, SeekOrigin::kStart), 3);
  ArmFault(FileOp::kSeek, 1);
  EXPECT_EQ(file->Seek(7, SeekOrigin::kStart), -1);
  ArmFault(FileOp::kRead, 1);
  char b[16];
  EXPECT_EQ(file->Read(b, 2), -1);
  ArmFault(FileOp::kRead, 1);
  EXPECT_EQ(file->ReadLine(b, 16), -1);
  EXPECT_EQ(file->Read(b, 2), 2);
  EXPECT_EQ(std::string(b, 2), "34");
}

TEST(FaultSeamTest, DiskFullStoresHalfAndReportsTheShortCount) {
  test::FaultScope faults;
  TempDir dir;
  auto file = OpenFile(dir.File("f"), OpenMode::kCreate);
  ASSERT_TRUE(file);
  ArmFault(FileOp::kWrite, 2, FaultKind::kDiskFull);
  EXPECT_EQ(file->Write("abcd", 4), 4);
  EXPECT_EQ(file->Write("efghij", 6), 3);
  EXPECT_EQ(LastFileError(), "No space left on device");
  EXPECT_EQ(file->Write("k", 1), 1);  // the position moved by what was stored
  file.reset();
  EXPECT_EQ(test::ReadText(dir.File("f")), "abcdefgk");
}

TEST(FaultSeamTest, ResetDisarmsAndClearsTheCounts) {
  test::FaultScope faults;
  TempDir dir;
  ArmFault(FileOp::kOpen, 1);
  ResetFaults();
  EXPECT_TRUE(OpenFile(dir.File("f"), OpenMode::kCreate));
  EXPECT_FALSE(FaultFired());
  EXPECT_EQ(OperationCount(FileOp::kOpen), 1);
  ResetFaults();
  EXPECT_EQ(OperationCount(FileOp::kOpen), 0);
}

TEST(FaultSeamTest, ArmingCountsFromNow) {
  test::FaultScope faults;
  TempDir dir;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(OpenFile(dir.File("f"), OpenMode::kCreate));
  ArmFault(FileOp::kOpen, 1);
  EXPECT_FALSE(OpenFile(dir.File("f"), OpenMode::kCreate));
}

}  // namespace
}  // namespace zeb
