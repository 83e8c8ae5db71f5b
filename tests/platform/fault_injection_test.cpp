// The seam that lets a test make one file operation fail: each kind is
// counted, only the armed one fails, and it fails the way the callers expect.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "faulting_file_system.h"
#include "platform/posix_file_system.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::FaultingFileSystem;
using test::FaultKind;
using test::FileOp;
using test::TempDir;

// The real disk behind the seam.
struct Seam {
  // disk must be declared before faults, which is initialised from it; members are built in the
  // order of declaration.
  PosixFileSystem disk;
  FaultingFileSystem faults{disk};
  // The status is dropped and a failure shows as a null handle. Tests that need the cause call
  // faults.Open themselves.
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) {
    std::unique_ptr<File> file;
    faults.Open(path, mode, &file);
    return file;
  }
};

// One operation of a kind, done on a fresh file in `dir`; true when it succeeded.
struct OpCase {
  // run is called four times on the same file and directory, so each action has to restore
  // whatever it needs. A false result must come from the injected fault alone.
  const char* name;
  FileOp op;
  std::function<bool(Seam&, File&, const TempDir&)> run;
};

// Several actions can share a kind: Open and CreateExclusive both count as kOpen, Read and
// ReadLine both as kRead.
const OpCase kOpCases[] = {
    {"Open", FileOp::kOpen,
     [](Seam& seam, File&, const TempDir& dir) {
       return seam.Open(dir.File("f"), OpenMode::kRead) != nullptr;
     }},
    {"CreateExclusive", FileOp::kOpen,
     [](Seam& seam, File&, const TempDir& dir) {
       // Clears the file of the previous call, since an exclusive creation fails when the name
       // exists. The removal goes round the seam and is not counted.
       std::filesystem::remove(dir.File("x"));
       std::unique_ptr<File> file;
       return seam.faults.CreateExclusive(dir.File("x"), &file).ok();
     }},
    {"Read", FileOp::kRead,
     [](Seam&, File& f, const TempDir&) {
       // Going back to the start gives every call four bytes to read. The seek counts as kSeek, so
       // it does not use up the armed kRead.
       char b[4];
       return f.Seek(0, SeekOrigin::kStart) == 0 && f.Read(b, 4) == 4;
     }},
    {"ReadLine", FileOp::kRead,
     [](Seam&, File& f, const TempDir&) {
       // The first line is six bytes with its CR LF, so four bytes of it fill the buffer.
       char b[4];
       return f.Seek(0, SeekOrigin::kStart) == 0 && f.ReadLine(b, 4) == 4;
     }},
    {"Write", FileOp::kWrite, [](Seam&, File& f, const TempDir&) { return f.Write("wxyz", 4) == 4; }},
    {"Seek", FileOp::kSeek,
     [](Seam&, File& f, const TempDir&) { return f.Seek(1, SeekOrigin::kStart) == 1; }},
    {"Truncate", FileOp::kTruncate,
     [](Seam&, File& f, const TempDir&) { return f.Truncate(8).ok(); }},
    {"Sync", FileOp::kSync, [](Seam&, File& f, const TempDir&) { return f.Sync().ok(); }},
    {"Rename", FileOp::kRename,
     [](Seam& seam, File&, const TempDir& dir) {
       // The previous successful call moved the source away, so it is written anew each time.
       test::WriteText(dir.File("r"), "r");
       return seam.faults.Rename(dir.File("r"), dir.File("r2")).ok();
     }},
    {"Remove", FileOp::kRemove,
     [](Seam& seam, File&, const TempDir& dir) {
       // Written anew because a successful call has removed it.
       test::WriteText(dir.File("d"), "d");
       return seam.faults.Remove(dir.File("d")).ok();
     }},
};

class FaultSeamTest : public testing::TestWithParam<OpCase> {};

TEST_P(FaultSeamTest, OnlyTheNthOperationOfTheArmedKindFails) {
  const OpCase& c = GetParam();
  Seam seam;
  TempDir dir;
  test::WriteText(dir.File("f"), "0123\r\n6789");
  // Opened before the arming, so this does not count towards the third kOpen.
  auto file = seam.Open(dir.File("f"), OpenMode::kWrite);
  ASSERT_TRUE(file);
  // Counted from the arming on, whatever kind the action's own steps are.
  seam.faults.Arm(c.op, 3);
  // Taken after the arming, so the difference at the end holds whether or not Arm changes the
  // count.
  const int before = seam.faults.OperationCount(c.op);
  // With 3 armed, calls one and two succeed, the third fails and the fourth succeeds again.
  EXPECT_TRUE(c.run(seam, *file, dir));
  EXPECT_TRUE(c.run(seam, *file, dir));
  EXPECT_FALSE(seam.faults.FaultFired());
  EXPECT_FALSE(c.run(seam, *file, dir));
  EXPECT_TRUE(seam.faults.FaultFired());
  EXPECT_TRUE(c.run(seam, *file, dir)) << "a fault strikes once";
  // The failed call is counted too. At least four is asked, as an action may take more than one
  // operation of its kind.
  EXPECT_GE(seam.faults.OperationCount(c.op), before + 4);
}

// The operation's name becomes part of the test's name, so names in the table must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FaultSeamTest, testing::ValuesIn(kOpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A fault looks to the caller as a real failure does: -1 or false, with the
// cause in the handle or the status, naming the file.
TEST(FaultSeamTest, AnInjectedFaultCarriesItsCause) {
  Seam seam;
  TempDir dir;
  test::WriteText(dir.File("f"), "0123456789");
  auto file = seam.Open(dir.File("f"), OpenMode::kWrite);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->error().ok());
  seam.faults.Arm(FileOp::kWrite, 1);
  EXPECT_EQ(file->Write("x", 1), -1);
  EXPECT_EQ(file->error().message(), "Input/output error");
  EXPECT_EQ(file->error().path(), dir.File("f"));
  // Each arming strikes once, so every step arms its own fault. The number 1 means the very next
  // operation of that kind.
  seam.faults.Arm(FileOp::kSync, 1);
  EXPECT_EQ(file->Sync().message(), "Input/output error");
  seam.faults.Arm(FileOp::kOpen, 1);
  std::unique_ptr<File> none;
  const Status opened = seam.faults.Open(dir.File("f"), OpenMode::kRead, &none);
  EXPECT_EQ(opened.ToString(), dir.File("f") + ": Input/output error");
  // The kind of fault picks the cause: this one reports what a rename between two file systems
  // does.
  seam.faults.Arm(FileOp::kRename, 1, FaultKind::kCrossDevice);
  EXPECT_EQ(seam.faults.Rename(dir.File("f"), dir.File("g")).message(), "Invalid cross-device link");
  // Neither the failed write nor the failed rename has touched the file.
  EXPECT_EQ(test::ReadText(dir.File("f")), "0123456789");
}

TEST(FaultSeamTest, AFailedReadOrSeekLeavesThePosition) {
  Seam seam;
  TempDir dir;
  test::WriteText(dir.File("f"), "0123456789");
  auto file = seam.Open(dir.File("f"), OpenMode::kRead);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->Seek(3, SeekOrigin::kStart), 3);
  seam.faults.Arm(FileOp::kSeek, 1);
  // Had the failed seek moved to 7, the last read would give "78" instead of "34".
  EXPECT_EQ(file->Seek(7, SeekOrigin::kStart), -1);
  seam.faults.Arm(FileOp::kRead, 1);
  char b[16];
  EXPECT_EQ(file->Read(b, 2), -1);
  // The fault of the Read above is spent, so ReadLine needs a new one.
  seam.faults.Arm(FileOp::kRead, 1);
  EXPECT_EQ(file->ReadLine(b, 16), -1);
  EXPECT_EQ(file->Read(b, 2), 2);
  EXPECT_EQ(std::string(b, 2), "34");
}

TEST(FaultSeamTest, DiskFullStoresHalfAndReportsTheShortCount) {
  Seam seam;
  TempDir dir;
  auto file = seam.Open(dir.File("f"), OpenMode::kCreate);
  ASSERT_TRUE(file);
  seam.faults.Arm(FileOp::kWrite, 2, FaultKind::kDiskFull);
  EXPECT_EQ(file->Write("abcd", 4), 4);
  // Half of the six bytes, "efg", reach the file. The "k" written next follows them directly,
  // which gives "abcdefgk".
  EXPECT_EQ(file->Write("efghij", 6), 3);
  EXPECT_EQ(file->error().message(), "No space left on device");
  EXPECT_EQ(file->Write("k", 1), 1);  // the position moved by what was stored
  // Closes the file before its contents are read back by path.
  file.reset();
  EXPECT_EQ(test::ReadText(dir.File("f")), "abcdefgk");
}

TEST(FaultSeamTest, ResetDisarmsAndClearsTheCounts) {
  Seam seam;
  TempDir dir;
  seam.faults.Arm(FileOp::kOpen, 1);
  seam.faults.Reset();
  EXPECT_TRUE(seam.Open(dir.File("f"), OpenMode::kCreate));
  EXPECT_FALSE(seam.faults.FaultFired());
  // The one open after the Reset is counted although no fault is armed.
  EXPECT_EQ(seam.faults.OperationCount(FileOp::kOpen), 1);
  seam.faults.Reset();
  EXPECT_EQ(seam.faults.OperationCount(FileOp::kOpen), 0);
}

TEST(FaultSeamTest, ArmingCountsFromNow) {
  Seam seam;
  TempDir dir;
  // Three opens come before the arming. If they counted, the first open would be past and the
  // fourth would succeed.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(seam.Open(dir.File("f"), OpenMode::kCreate));
  seam.faults.Arm(FileOp::kOpen, 1);
  EXPECT_FALSE(seam.Open(dir.File("f"), OpenMode::kCreate));
}

// Two seams count apart: a fault armed in one never strikes the other.
TEST(FaultSeamTest, EachSeamCountsForItself) {
  Seam first, second;
  TempDir dir;
  first.faults.Arm(FileOp::kOpen, 1);
  // Both seams work in the same directory, so the fault must be tied to the seam and not to the
  // path. It is still waiting when the first seam opens the file.
  EXPECT_TRUE(second.Open(dir.File("f"), OpenMode::kCreate));
  EXPECT_FALSE(first.Open(dir.File("f"), OpenMode::kCreate));
}

}  // namespace
}  // namespace zeb
