// The collection file: positioning, the empty collection and the upgrade.

#include "nukanuka/nukanuka_file.h"

#include <gtest/gtest.h>

#include "nukanuka_test_files.h"
#include "platform/file_system.h"
#include "test_context.h"

namespace zeb {
namespace {

using test::FileOp;
using test::FaultKind;

using test::Bytes;
using test::Problem;

// "ﾌｧｲﾙの作成に失敗しました。"
const std::string kCreateFailed =
    "\xcc\xa7\xb2\xd9\x82\xcc\x8d\xec\x90\xac\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5"
    "\x82\xbd\x81\x42";
// "ｴﾗｰ ﾒｯｾｰｼﾞ(E0" before the number
const std::string kErrorTitle = "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E0";

// The helper fills up to fifty records unless its second argument is false, so an empty collection
// is the 16-byte header and fifty bare record headers of 4 bytes: 16 + 50 * 4 = 216.
Bytes EmptyCollection() { return test::Version2Collection({}); }

// A problem whose cells tell it apart from every other.
NukaNukaProblem Numbered(int width, int height, int seed) {
  Bytes cells(static_cast<std::size_t>(width) * height);
  // The cells count up from seed * 7 and wrap at 256: Numbered(2, 2, 3) holds 21, 22, 23, 24, and
  // seed 49 starts at 343 % 256 = 87. A row that is lost or moved therefore shows in the
  // comparison.
  for (std::size_t i = 0; i < cells.size(); ++i)
    cells[i] = static_cast<std::uint8_t>((seed * 7 + i) % 256);
  return Problem(width, height, cells);
}

TEST(SeekNukaNukaSlot, WalksTheRecordsByTheirOwnLengths) {
  MemoryFile file(test::Version2Collection(
      {Numbered(3, 2, 1), Problem(0, 0, {}), Numbered(5, 1, 2), Numbered(2, 2, 3)}));
  struct Case {
    int slot;
    FileOffset at;
  };
  // A record takes 4 bytes plus one per cell, so the 3 by 2 problem puts slot 1 at 16 + 4 + 6 =
  // 26, and the empty one puts slot 2 just 4 bytes on, at 30. Slot 50 is the end of the last
  // record and still a valid target; 51 and -1 are not.
  for (const Case c :
       {Case{0, 16}, Case{1, 26}, Case{2, 30}, Case{3, 39}, Case{4, 47}, Case{50, 47 + 46 * 4}}) {
    ASSERT_TRUE(SeekNukaNukaSlot(file, c.slot)) << c.slot;
    EXPECT_EQ(file.Seek(0, SeekOrigin::kCurrent), c.at) << c.slot;
  }
  EXPECT_FALSE(SeekNukaNukaSlot(file, 51));
  EXPECT_FALSE(SeekNukaNukaSlot(file, -1));
}

TEST(SeekNukaNukaSlot, AnEmptyRecordStillCountsItsCells) {
  MemoryFile file(test::Version2Collection({Problem(2, 3, Bytes(6, 9), 0), Numbered(1, 1, 4)}));
  NukaNukaProblem record;
  // Slot 0 is marked absent yet has 2 * 3 cells, so slot 1 lies at 16 + 4 + 6 = 26. A seek that
  // trusted the presence mark would stop at 20, among the cells. Reading the header leaves the
  // cells of the record empty.
  ASSERT_TRUE(ReadNukaNukaRecordHeader(file, 1, record));
  EXPECT_EQ(record, Problem(1, 1, {}));
}

TEST(SeekNukaNukaSlot, AHeaderCutShortFailsEveryLaterSlot) {
  Bytes bytes = test::Version2Collection({Numbered(2, 2, 1)}, false);
  bytes.insert(bytes.end(), {1, 0});  // half a record header
  MemoryFile file(bytes);
  // Reaching slot 1 takes only the header of slot 0, which is whole. Slot 2 also needs the header
  // of slot 1, and just 2 of its 4 bytes are there.
  EXPECT_TRUE(SeekNukaNukaSlot(file, 1));
  EXPECT_FALSE(SeekNukaNukaSlot(file, 2));
  EXPECT_FALSE(SeekNukaNukaSlot(file, 50));
  NukaNukaProblem record;
  EXPECT_FALSE(ReadNukaNukaRecordHeader(file, 1, record));
}

// GoogleTest builds a new fixture for each test, so no files or messages carry over. The directory
// must stay declared before the two paths, because members are initialised in that order and both
// paths are made from it.
class NukaNukaFileTest : public ::testing::Test {
 protected:

  void Upgrade() { UpgradeNukaNukaFile(user, settings, collection); }

  test::TempDir dir;
  // Only the path matters here: these tests write no settings file, and the upgrade takes from the
  // path the directory for its work file.
  std::string settings = dir.File("zebconv.ini");
  std::string collection = dir.File("walls.nuk");
  test::TestContext user;
};

TEST_F(NukaNukaFileTest, AnEmptyCollectionIs216Bytes) {
  test::WriteText(collection, "something else entirely, longer than the collection");
  CreateEmptyNukaNukaFile(user, collection, true);
  const Bytes bytes = test::ReadBytes(collection);
  ASSERT_EQ(bytes.size(), 216u);
  EXPECT_EQ(bytes, EmptyCollection());
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "nuka2");
  EXPECT_TRUE(user.services.messages.empty());
  // One busy period is begun and also ended, so the depth is back at 0.
  EXPECT_EQ(user.services.busyCalls, 1);
  EXPECT_EQ(user.services.busyDepth, 0);
}

TEST_F(NukaNukaFileTest, EachFailureOfTheEmptyCollectionHasItsMessage) {
  struct Case {
    FileOp op;
    int nth;
    char number;
  };
  // The header is write 1 and the fifty records are writes 2 to 51. Writes 2 and 51 thus try the
  // first and the last record, which share the number 3.
  for (const Case c : {Case{FileOp::kOpen, 1, '1'}, Case{FileOp::kWrite, 1, '2'},
                       Case{FileOp::kWrite, 2, '3'}, Case{FileOp::kWrite, 51, '3'}}) {
    for (bool report : {true, false}) {
      user.services.messages.clear();
      user.faults.Reset();
      user.faults.Arm(c.op, c.nth);
      CreateEmptyNukaNukaFile(user, collection, report);
      // The fault is disarmed before the next case, so that it cannot fire there. The busy state
      // must be balanced after a failure whether or not it is reported.
      user.faults.Reset();
      SCOPED_TRACE(std::string("E0") + c.number);
      EXPECT_EQ(user.services.busyDepth, 0);
      if (!report) {
        EXPECT_TRUE(user.services.messages.empty());
        continue;
      }
      ASSERT_EQ(user.services.messages.size(), 1u);
      const auto& message = user.services.messages[0];
      EXPECT_EQ(message.title, kErrorTitle + c.number + ")");
      EXPECT_EQ(message.text, kCreateFailed);
      EXPECT_EQ(message.style, 0x0010u);
      EXPECT_EQ(message.owner, MessageOwner::kNone);
    }
  }
  // The write of one record stops the rest: after E03 at the first record, only the header.
  user.faults.Arm(FileOp::kWrite, 2);
  CreateEmptyNukaNukaFile(user, collection, true);
  EXPECT_EQ(test::ReadBytes(collection).size(), 16u);
}

TEST_F(NukaNukaFileTest, AMissingCollectionBecomesAnEmptyOne) {
  Upgrade();
  EXPECT_EQ(test::ReadBytes(collection), EmptyCollection());
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"walls.nuk"});
}

TEST_F(NukaNukaFileTest, FilesTheUpgradeLeavesAlone) {
  Bytes version2 = test::Version2Collection({Numbered(3, 3, 1)});
  version2.push_back(0x99);  // even with bytes after its records
  // The three files are one already in the current layout, one of 15 bytes, which is a byte short
  // of a header, and one of no bytes at all. An empty file is not a missing one, so it is not
  // filled with an empty collection.
  for (const Bytes& bytes : {version2, Bytes(15, 0x41), Bytes{}}) {
    test::WriteBytes(collection, bytes);
    Upgrade();
    EXPECT_EQ(test::ReadBytes(collection), bytes);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"walls.nuk"});
  }
}

TEST_F(NukaNukaFileTest, ACollectionThatFailsToOpenIsNotTakenForAMissingOne) {
  const Bytes old = test::OldCollection({Numbered(4, 4, 1)});
  test::WriteBytes(collection, old);
  user.faults.Arm(FileOp::kOpen, 1);  // a passing I/O error, or a file the user may not read
  // Were the failed open taken for a missing file, an empty collection would be written over the
  // user's problems.
  Upgrade();
  user.faults.Reset();
  EXPECT_EQ(test::ReadBytes(collection), old);
  EXPECT_TRUE(user.services.messages.empty());
}

TEST_F(NukaNukaFileTest, AnOldCollectionOfFiftySlotsKeepsEveryRecord) {
  std::vector<NukaNukaProblem> records;
  // The sizes vary so that the new offsets differ from slot to slot. Slot 7 gets width 1 + 7 % 7 =
  // 1 and height 1 + 7 % 5 = 3, the header bytes checked below.
  for (int n = 0; n < kNukaNukaSlots; ++n) records.push_back(Numbered(1 + n % 7, 1 + n % 5, n));
  records[49] = Numbered(100, 100, 49);  // a slot filled to its end
  const Bytes old = test::OldCollection(records);
  // An old file has no header, and each slot takes 4 + 10000 = 10004 bytes whatever its problem
  // needs: 50 * 10004 = 500200. Slot 7 starts at 70028 and slot 49 at 490196.
  ASSERT_EQ(old.size(), 500200u);
  // Slots 7 and 49 stand where the fixed layout puts them.
  EXPECT_EQ(Bytes(old.begin() + 70028, old.begin() + 70032), Bytes({1, 0, 1, 3}));
  EXPECT_EQ(Bytes(old.begin() + 490196, old.begin() + 490200), Bytes({1, 0, 100, 100}));
  test::WriteBytes(collection, old);
  Upgrade();
  EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection(records));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"walls.nuk"});
}

TEST_F(NukaNukaFileTest, AnOldCollectionEndingAfterItsThirdSlotGivesThreeRecords) {
  const std::vector<NukaNukaProblem> records = {Numbered(5, 2, 1), Numbered(3, 3, 2),
                                                Numbered(2, 1, 3)};
  for (bool wholeLastSlot : {true, false}) {
    test::WriteBytes(collection, test::OldCollection(records, wholeLastSlot));
    Upgrade();
    // The upgrade does not fill up to fifty records: three slots give three records, whether or
    // not the last slot has its unused bytes.
    EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection(records, false));
  }
}

TEST_F(NukaNukaFileTest, OldRecordsKeepTheirLengthWhateverTheirPresence) {
  const std::vector<NukaNukaProblem> records = {
      Problem(3, 2, {1, 2, 3, 4, 5, 6}, 0),  // empty, yet its cells stay
      Problem(0, 7, {}),                     // no cells: the header alone
      Problem(4, 0, {}, 0), Problem(2, 1, {200, 100}, 0x1234)};
  // The length of a record follows from width times height alone. The presence word is copied as
  // it is, so both 0 and 0x1234 come through.
  test::WriteBytes(collection, test::OldCollection(records));
  Upgrade();
  EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection(records, false));
}

TEST_F(NukaNukaFileTest, AnImpossibleOldSlotBecomesAnEmptyRecord) {
  // Wider than 100, or more than 10000 cells: no row of it may enter the row
  // buffer. (The first slot must be possible, or the file is no old collection.)
  const NukaNukaProblem first = Numbered(3, 3, 1);
  const NukaNukaProblem wide = Problem(101, 1, Bytes(101, 5));
  const NukaNukaProblem large = Problem(100, 101, {});
  const NukaNukaProblem after = Numbered(2, 2, 9);
  Bytes old = test::OldCollection({first, wide, Problem(0, 0, {}), after});
  // 100 * 101 = 10100 cells would not fit a slot, so only the 4 header bytes are laid over the
  // empty third slot.
  std::copy_n(test::RecordBytes(large).begin(), 4, old.begin() + 2 * kOldNukaNukaSlotSize);
  test::WriteBytes(collection, old);
  Upgrade();
  // Both impossible slots leave a record of 4 zero bytes instead of vanishing, so the problem
  // after them keeps its slot number.
  EXPECT_EQ(test::ReadBytes(collection),
            test::Version2Collection({first, Problem(0, 0, {}, 0), Problem(0, 0, {}, 0), after}, false));
}

TEST_F(NukaNukaFileTest, OldDataEndingInsideARecordKeepsTheRowsBeforeIt) {
  Bytes old = test::OldCollection({Numbered(2, 1, 1), Numbered(4, 3, 2)}, false);
  old.erase(old.end() - 5, old.end());  // the last row and one byte of the one before
  test::WriteBytes(collection, old);
  Upgrade();
  Bytes expected = test::Version2Collection({Numbered(2, 1, 1), Numbered(4, 3, 2)}, false);
  // The second record has three rows of 4 cells. Cutting 5 bytes leaves one whole row and 3 cells
  // of the next, and only the whole row is copied, so 8 bytes are missing. The record header still
  // says 4 by 3.
  expected.erase(expected.end() - 8, expected.end());
  EXPECT_EQ(test::ReadBytes(collection), expected);
}

TEST_F(NukaNukaFileTest, AStaleWorkFileGivesWayAndNoneIsLeft) {
  test::WriteText(dir.File("zebnuka.wk"), "left over from a crash");
  test::WriteBytes(collection, test::OldCollection({Numbered(3, 3, 1)}));
  Upgrade();
  EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection({Numbered(3, 3, 1)}, false));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"walls.nuk"});
}

TEST_F(NukaNukaFileTest, TheWorkFileLiesBesideTheSettingsFile) {
  test::TempDir other;
  const std::string inOther = other.File("walls.nuk");
  test::WriteBytes(inOther, test::OldCollection({Numbered(3, 3, 1)}));
  test::WriteText(dir.File("zebnuka.wk"), "stale");
  test::WriteText(other.File("zebnuka.wk"), "someone else's file");
  // The settings and the collection lie in different directories. The stale work file beside the
  // settings is used up, while the file of the same name beside the collection must survive.
  UpgradeNukaNukaFile(user, settings, inOther);
  EXPECT_EQ(test::ReadBytes(inOther), test::Version2Collection({Numbered(3, 3, 1)}, false));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
  EXPECT_EQ(test::ReadText(other.File("zebnuka.wk")), "someone else's file");
}

TEST_F(NukaNukaFileTest, WithoutAPlaceForTheWorkFileTheCollectionStaysAsItWas) {
  const Bytes old = test::OldCollection({Numbered(3, 3, 1)});
  test::WriteBytes(collection, old);
  // The directory "missing" does not exist, so the work file cannot be created there, and the
  // upgrade must give up before it touches the collection.
  UpgradeNukaNukaFile(user, dir.File("missing/zebconv.ini"), collection);
  EXPECT_EQ(test::ReadBytes(collection), old);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"walls.nuk"});
}

TEST_F(NukaNukaFileTest, ACollectionNamedLikeTheWorkFileIsLeftAlone) {
  const std::string named = dir.File("zebnuka.wk");
  const Bytes old = test::OldCollection({Numbered(3, 3, 1)});
  test::WriteBytes(named, old);
  // Here the work file and the collection are one path. Clearing away a stale work file would
  // delete the very data to be upgraded.
  UpgradeNukaNukaFile(user, settings, named);
  EXPECT_EQ(test::ReadBytes(named), old);
}

TEST_F(NukaNukaFileTest, ACopyAcrossFileSystemsInstallsTheSameFile) {
  const std::vector<NukaNukaProblem> records = {Numbered(6, 4, 1), Numbered(1, 1, 2)};
  test::WriteBytes(collection, test::OldCollection(records));
  user.faults.Arm(FileOp::kRename, 1, FaultKind::kCrossDevice);
  Upgrade();
  // This shows that the rename was tried and failed, so the result below comes from the copy. The
  // work file must be gone after a copy too.
  EXPECT_TRUE(user.faults.FaultFired());
  EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection(records, false));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"walls.nuk"});
}

TEST_F(NukaNukaFileTest, IsNukaNukaVersion2File) {
  // A missing file is simply not a version 2 file.
  EXPECT_FALSE(IsNukaNukaVersion2File(user.disk, collection));
  test::WriteBytes(collection, EmptyCollection());
  EXPECT_TRUE(IsNukaNukaVersion2File(user.disk, collection));
  Bytes almost = EmptyCollection();
  almost[15] = 1;  // the eleven zero bytes belong to the header
  test::WriteBytes(collection, almost);
  EXPECT_FALSE(IsNukaNukaVersion2File(user.disk, collection));
  // The first 15 bytes all match, but the header counts only when all 16 are there.
  test::WriteBytes(collection, Bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.begin() + 15));
  EXPECT_FALSE(IsNukaNukaVersion2File(user.disk, collection));
}

}  // namespace
}  // namespace zeb
