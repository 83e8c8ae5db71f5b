// The collection file: finding and reading slots, the empty collection with
// its messages, and the upgrade of the old layout.

#include <gtest/gtest.h>

#include "platform/posix_file_system.h"
#include "test_context.h"
#include "zolmar/zolmar_file.h"
#include "zolmar_test_files.h"

namespace zeb {
namespace {

// Checks reading, creating and upgrading collections against byte images built by the test
// helpers. The seek tests mostly run on in-memory files, while the others write real files into
// temporary directories that are new for each test. Failures come from a fault armed in the test
// context just before the call under test, and the same context records the messages and the busy
// indication. In the upgrade tests the settings path lies in a directory apart from the
// collection, so a work file left behind shows up there.
PosixFileSystem disk;
using test::FileOp;

using test::Bytes;

// "ｴﾗｰ ﾒｯｾｰｼﾞ(E01)", "ｴﾗｰ ﾒｯｾｰｼﾞ(E02)" and "ﾌｧｲﾙの作成に失敗しました。"
const std::string kE01 = "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E01)";
const std::string kE02 = "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E02)";
const std::string kCreateFailed = test::Sjis("ﾌｧｲﾙの作成に失敗しました。");

// No problems given still means 100 slots: 16 header bytes and 100 status words of 2 bytes, 216
// bytes in all.
Bytes EmptyCollection() { return test::FullCollection({}); }

TEST(ZolmarSeek, WalksOverOccupiedAndEmptySlots) {
  // An occupied slot takes 83 bytes (status word and 81 cells), an empty one its status word
  // alone. The slots here start at 16, 99 and 101, and the file ends at 184.
  MemoryFile file(test::Version2Collection(
      {test::UniformProblem(1), std::nullopt, test::UniformProblem(2)}));
  EXPECT_TRUE(SeekZolmarSlot(file, 0));
  EXPECT_EQ(file.Seek(0, SeekOrigin::kCurrent), 16);
  EXPECT_TRUE(SeekZolmarSlot(file, 2));
  EXPECT_EQ(file.Seek(0, SeekOrigin::kCurrent), 16 + 83 + 2);
  EXPECT_TRUE(SeekZolmarSlot(file, 3));  // at the end of the file
  // Slot 4 would lie behind slot 3, which has no status word to step over, so the walk fails.
  EXPECT_FALSE(SeekZolmarSlot(file, 4));

  // The slots are examined out of order, and after a failed seek, so each call has to find its
  // slot from the start whatever the file position was.
  ZolmarProblem problem;
  EXPECT_EQ(ExamineZolmarSlot(file, 2, problem), ZolmarSlotState::kProblem);
  EXPECT_EQ(problem, test::UniformProblem(2));
  EXPECT_EQ(ExamineZolmarSlot(file, 1, problem), ZolmarSlotState::kEmpty);
  EXPECT_EQ(ExamineZolmarSlot(file, 3, problem), ZolmarSlotState::kMissing);
}

// 16 + 100 * 83 = 8316. The seek succeeds one past the last slot, so success alone does not mean
// that there is a slot to read.
TEST(ZolmarSeek, Slot100OfAFullFileIsItsEnd) {
  MemoryFile file(test::FullCollection(std::vector<ZolmarProblem>(100, test::UniformProblem(4))));
  ASSERT_EQ(file.bytes().size(), 8316u);
  EXPECT_TRUE(SeekZolmarSlot(file, 100));
  EXPECT_EQ(file.Seek(0, SeekOrigin::kCurrent), 8316);
}

TEST(ZolmarSeek, Slot0OfAnyFileOf16BytesIsOffset16) {
  // The bytes are no valid header: seeking does not check it, and slot 0 needs no status word read
  // before it.
  MemoryFile file(Bytes(16, 0xEE));
  EXPECT_TRUE(SeekZolmarSlot(file, 0));
  EXPECT_EQ(file.Seek(0, SeekOrigin::kCurrent), 16);
}

TEST(ZolmarSeek, ReadErrorIsToldApartFromAShortFile) {
  test::TempDir dir;
  const std::string path = dir.File("a.zol");
  test::WriteBytes(path, test::Version2Collection({std::nullopt, test::UniformProblem(5)}));
  test::TestContext user;
  std::unique_ptr<File> file;
  ASSERT_TRUE(user.faults.Open(path, OpenMode::kRead, &file).ok());
  // Only the next read fails. The last examination below therefore finds the problem through the
  // same file object, which shows that a read error does not spoil it.
  user.faults.Arm(test::FileOp::kRead, 1);
  ZolmarProblem problem;
  EXPECT_EQ(ExamineZolmarSlot(*file, 1, problem), ZolmarSlotState::kReadError);
  EXPECT_FALSE(ReadZolmarSlot(*file, 5, problem));
  EXPECT_EQ(ExamineZolmarSlot(*file, 1, problem), ZolmarSlotState::kProblem);
}

TEST(ZolmarVersion2, OnlyTheWholeHeaderCounts) {
  test::TempDir dir;
  const std::string path = dir.File("a.zol");
  Bytes almost = EmptyCollection();
  // This is the last byte of the header, so a check of the leading letters alone would wrongly
  // accept the file.
  almost[15] = 1;  // one of the nine zero bytes
  struct Case {
    const char* name;
    Bytes bytes;
    bool version2;
  } cases[] = {
      {"empty collection", EmptyCollection(), true},
      {"header alone", Bytes(kZolmarHeader.begin(), kZolmarHeader.end()), true},
      {"header cut short", Bytes(kZolmarHeader.begin(), kZolmarHeader.begin() + 15), false},
      {"a non-zero padding byte", almost, false},
      {"old layout", test::OldRecord(7, test::UniformProblem(1)), false},
  };
  for (const Case& c : cases) {
    test::WriteBytes(path, c.bytes);
    EXPECT_EQ(IsZolmarVersion2File(disk, path), c.version2) << c.name;
  }
  // A file that cannot be opened gives a plain false, the same answer as one in another layout.
  EXPECT_FALSE(IsZolmarVersion2File(disk, dir.File("missing.zol")));
}

TEST(ZolmarEmptyFile, Has216BytesOfEmptySlots) {
  test::TempDir dir;
  const std::string path = dir.File("new.zol");
  // The earlier content is longer than the new one, so the comparison below also fails if the file
  // is not truncated.
  test::WriteText(path, "whatever was here before, and longer than 216 bytes" + std::string(300, 'x'));
  test::TestContext user;
  CreateEmptyZolmarFile(user, path, true);
  const Bytes bytes = test::ReadBytes(path);
  EXPECT_EQ(bytes, EmptyCollection());
  ASSERT_EQ(bytes.size(), 216u);
  // The header is spelled out here so that a mistake shared by the helper and the code under test
  // would still show.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 16),
            (Bytes{0x7A, 0x6F, 0x6C, 0x6D, 0x61, 0x72, 0x32, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(user.services.messages.empty());
  EXPECT_EQ(user.services.busyCalls, 1);
  EXPECT_EQ(user.services.busyDepth, 0);
}

TEST(ZolmarEmptyFile, FailuresShowE01OrE02WhenAsked) {
  struct Case {
    const char* name;
    FileOp op;
    // Counts operations of the kind `op` from 1. Write 1 is the header and writes 2 to 6 are the
    // first five status words, so a fault at write 6 leaves 16 + 4 * 2 = 24 bytes.
    int nth;
    const std::string* title;
    std::size_t bytesLeft;
  } cases[] = {
      {"cannot create", test::FileOp::kOpen, 1, &kE01, 0},
      {"header cut short", test::FileOp::kWrite, 1, &kE02, 0},
      {"fifth status word", test::FileOp::kWrite, 6, &kE02, 16 + 4 * 2},
  };
  for (const Case& c : cases) {
    // The same failure is run with and without messages: `show` decides only whether the user is
    // told, not how the busy indication or the file ends up.
    for (bool show : {true, false}) {
      SCOPED_TRACE(c.name);
      test::TempDir dir;
      const std::string path = dir.File("new.zol");
      test::TestContext user;
      user.faults.Arm(c.op, c.nth);
      CreateEmptyZolmarFile(user, path, show);
      EXPECT_TRUE(user.faults.FaultFired());
      ASSERT_EQ(user.services.messages.size(), show ? 1u : 0u);
      if (show) {
        const RecordingServices::Message& message = user.services.messages[0];
        EXPECT_EQ(message.title, *c.title);
        EXPECT_EQ(message.text, kCreateFailed);
        EXPECT_EQ(message.style, kMessageStopOk);
        EXPECT_EQ(message.owner, MessageOwner::kNone);
      }
      EXPECT_EQ(user.services.busyDepth, 0) << "the busy indication ends on every path";
      // After E02 the file stays with what was written.
      if (c.op == test::FileOp::kWrite) {
        EXPECT_EQ(test::ReadBytes(path).size(), c.bytesLeft);
      }
    }
  }
}

// The upgrade, with a settings file in its own directory so the work file's
// place can be watched.
class ZolmarUpgrade : public testing::Test {
 protected:
  // No test creates this file; only its directory matters. An empty settingsDir after an upgrade
  // thus means that no work file remains.
  std::string settings() const { return settingsDir.File("zebconv.ini"); }
  std::string work() const { return settingsDir.File("zebzol.wk"); }
  std::string collection() const { return dataDir.File("old.zol"); }

  void Upgrade() { UpgradeZolmarFile(user, settings(), collection()); }

  test::TempDir settingsDir;
  test::TempDir dataDir;
  test::TestContext user;
};

// An old record whose nine rows each pack 12 34 56 78 9F: cells 1-9 in every
// row, the unread nibble F at the end of each group.
Bytes RecordOfExampleGroups(std::uint16_t status) {
  // The status word is stored low byte first: 7 becomes 07 00. With nine groups of 5 bytes the
  // record has 2 + 45 = 47 bytes.
  Bytes record = {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(status >> 8)};
  for (int r = 0; r < 9; ++r) record.insert(record.end(), {0x12, 0x34, 0x56, 0x78, 0x9F});
  return record;
}

TEST(ZolmarUnpack, GroupsOf5BytesGiveRowsOf9Cells) {
  const Bytes record = RecordOfExampleGroups(7);
  ASSERT_EQ(record.size(), 47u);
  std::uint8_t cells[81];
  // The function takes the whole record, status word included, and skips that itself. The high
  // nibble comes first: 0x12 gives cells 1 and 2, and 0x9F gives 9 and drops the F.
  UnpackOldZolmarCells(record.data(), cells);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(cells[9 * r + c], c + 1) << r << "," << c;

  // Every nibble value comes through unchanged, 10-15 included.
  ZolmarProblem problem;
  for (int i = 0; i < 81; ++i) problem.cells[i] = static_cast<std::uint8_t>(i % 16);
  // The temporary record lives until the end of this statement, so its data() stays valid during
  // the call.
  UnpackOldZolmarCells(test::OldRecord(7, problem, 0xF).data(), cells);
  EXPECT_TRUE(std::equal(problem.cells.begin(), problem.cells.end(), cells));
}

TEST_F(ZolmarUpgrade, MissingFileBecomesAnEmptyCollection) {
  Upgrade();
  EXPECT_EQ(test::ReadBytes(collection()), EmptyCollection());
  EXPECT_TRUE(user.services.messages.empty());
  EXPECT_EQ(user.services.busyDepth, 0);
}

TEST_F(ZolmarUpgrade, MissingFileThatCannotBeCreatedShowsE01) {
  // The parent directory is missing, so creating the empty collection fails at the open. An
  // upgrade asks for the message to be shown.
  UpgradeZolmarFile(user, settings(), dataDir.File("no-such-dir/old.zol"));
  ASSERT_EQ(user.services.messages.size(), 1u);
  EXPECT_EQ(user.services.messages[0].title, kE01);
  EXPECT_EQ(user.services.busyDepth, 0);
}

TEST_F(ZolmarUpgrade, Version2AndShortFilesAreLeftAlone) {
  Bytes odd = test::Version2Collection({test::UniformProblem(3)});  // fewer than 100 slots
  // Besides the version-2 files, this covers 10 bytes, too few for a header or a 47-byte old
  // record, and a file of no bytes at all.
  for (const Bytes& bytes : {EmptyCollection(), odd, Bytes(10, 0x41), Bytes{}}) {
    test::WriteBytes(collection(), bytes);
    Upgrade();
    EXPECT_EQ(test::ReadBytes(collection()), bytes);
    EXPECT_TRUE(settingsDir.Entries().empty());
  }
}

TEST_F(ZolmarUpgrade, FileThatFailsToOpenIsNotReplacedByAnEmptyOne) {
  const Bytes old = RecordOfExampleGroups(7);
  test::WriteBytes(collection(), old);
  // The collection exists but its first open fails. Taking that for a missing file would create an
  // empty collection over the user's records.
  user.faults.Arm(test::FileOp::kOpen, 1);
  Upgrade();
  EXPECT_TRUE(user.faults.FaultFired());
  EXPECT_EQ(test::ReadBytes(collection()), old);
  EXPECT_TRUE(user.services.messages.empty());
}

TEST_F(ZolmarUpgrade, OldRecordsBecomeVersion2Slots) {
  ZolmarProblem third = test::UniformProblem(9, 3);  // a status other than 7 or 8 is carried
  for (int i = 0; i < 81; ++i) third.cells[i] = static_cast<std::uint8_t>(i % 16);
  // Record 0 is an ordinary problem, record 1 is empty (status 8) although its cells are filled,
  // and record 2 has status 3 and every nibble value. The other 97 are empty, giving 100 * 47 =
  // 4700 bytes.
  Bytes old = RecordOfExampleGroups(7);
  const Bytes emptyRecord = test::OldRecord(8, test::UniformProblem(5));  // cells dropped
  old.insert(old.end(), emptyRecord.begin(), emptyRecord.end());
  const Bytes thirdRecord = test::OldRecord(3, third, 0xA);
  old.insert(old.end(), thirdRecord.begin(), thirdRecord.end());
  for (int i = 3; i < 100; ++i) old.insert(old.end(), emptyRecord.begin(), emptyRecord.end());
  ASSERT_EQ(old.size(), 4700u);
  test::WriteBytes(collection(), old);

  Upgrade();

  ZolmarProblem first = test::ProblemOfRows(std::vector<std::string>(9, "123456789"), 7);
  // Slots start out empty, so only 0 and 2 need to be filled in.
  std::vector<test::Slot> expected(100);
  expected[0] = first;
  expected[2] = third;
  const Bytes upgraded = test::ReadBytes(collection());
  EXPECT_EQ(upgraded, test::Version2Collection(expected));
  // The header, 98 empty slots and 2 occupied ones: 16 + 196 + 166 = 378 bytes.
  EXPECT_EQ(upgraded.size(), 16u + 2 * 98 + 83 * 2);
  EXPECT_TRUE(settingsDir.Entries().empty()) << "the work file is gone";
  EXPECT_EQ(dataDir.Entries(), std::vector<std::string>{"old.zol"});
}

TEST_F(ZolmarUpgrade, ShortOldFileGivesOneSlotPerWholeRecord) {
  Bytes old;
  for (int i = 0; i < 21; ++i) {
    const Bytes record = test::OldRecord(i % 2 ? 8 : 7, test::UniformProblem(i % 10));
    old.insert(old.end(), record.begin(), record.end());
  }
  // 21 whole records take 987 bytes. The 13 that follow are less than a record and must not become
  // a slot.
  old.insert(old.end(), 13, 0x11);
  ASSERT_EQ(old.size(), 1000u);
  test::WriteBytes(collection(), old);
  Upgrade();
  const std::vector<test::Slot> slots = test::ParseVersion2(test::ReadBytes(collection()));
  ASSERT_EQ(slots.size(), 21u);
  for (int i = 0; i < 21; ++i) {
    // Odd records were written with status 8, so they come back empty whatever their cells held.
    if (i % 2) {
      EXPECT_FALSE(slots[i]) << i;
    } else {
      EXPECT_EQ(slots[i], test::UniformProblem(static_cast<std::uint8_t>(i % 10), 7)) << i;
    }
  }
  // Records 0, 2, ... 20 are the 11 occupied ones and the other 10 are empty: 16 + 913 + 20 = 949
  // bytes.
  EXPECT_EQ(test::ReadBytes(collection()).size(), 16u + 11 * 83 + 10 * 2);
  EXPECT_TRUE(settingsDir.Entries().empty());
}

TEST_F(ZolmarUpgrade, StaleWorkFileIsReplaced) {
  test::WriteText(work(), "left by an interrupted upgrade");
  test::WriteBytes(collection(), RecordOfExampleGroups(7));
  Upgrade();
  // One old record gives one slot, so nothing of the stale text got into the collection.
  EXPECT_EQ(test::ParseVersion2(test::ReadBytes(collection())).size(), 1u);
  EXPECT_TRUE(settingsDir.Entries().empty());
}

TEST_F(ZolmarUpgrade, CollectionNamedLikeTheWorkFileIsLeftAlone) {
  const Bytes old = RecordOfExampleGroups(7);
  test::WriteBytes(work(), old);
  // Here the collection and the work file are one path. Building the new file there would
  // overwrite the old records it is made from, so the upgrade must not start.
  UpgradeZolmarFile(user, settings(), work());
  EXPECT_EQ(test::ReadBytes(work()), old);
}

TEST_F(ZolmarUpgrade, AcrossFileSystemsTheNewFileIsCopiedIntoPlace) {
  test::WriteBytes(collection(), RecordOfExampleGroups(7));
  // The fault stands in for a work file on another file system, where rename cannot move it. The
  // content then has to be copied, with the work file removed and no temporary left beside the
  // collection.
  user.faults.Arm(test::FileOp::kRename, 1, test::FaultKind::kCrossDevice);
  Upgrade();
  EXPECT_TRUE(user.faults.FaultFired());
  EXPECT_EQ(test::ParseVersion2(test::ReadBytes(collection())).size(), 1u);
  EXPECT_TRUE(settingsDir.Entries().empty());
  EXPECT_EQ(dataDir.Entries(), std::vector<std::string>{"old.zol"});
}

}  // namespace
}  // namespace zeb
