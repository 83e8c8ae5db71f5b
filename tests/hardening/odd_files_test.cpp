// Files that are not what a run expects, and places that others share: texts
// given as collections, FIFOs, devices and links at an output's path,
// read-only files, planted links named like the work file, what killed runs
// left, and files of another user.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kinds/kinds_settings.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_runs.h"
#include "other_user.h"
#include "platform/append_journal.h"
#include "platform/ini_file.h"
#include "settings/settings.h"
#include "test_files.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_runs.h"
#include "test_context.h"
#include "zolmar_samples.h"

namespace zeb::test {
namespace {

// The upgrade of one kind, as the runs call it, and what it should leave.
struct Kind {
  // Also the word in the refusal the tests compare in full: path, " is not a ", this name, "
  // collection".
  const char* name;
  const char* extension;
  // Takes the settings path before the collection path. The settings file need not exist, but its
  // folder must, because an upgrade makes its work file there.
  RunResult (*upgrade)(const RunContext& context, const std::string& settingsPath,
                       const std::string& collectionPath);
  bool (*isVersion2)(FileSystem& files, const std::string& path);
};
// The order counts: OnlyWhatCanBeAnOldFileIsUpgraded picks ZOLMAR as kKinds[0] and NukaNuka as
// kKinds[1].
const Kind kKinds[] = {{"ZOLMAR", ".zol", UpgradeZolmarFile, IsZolmarVersion2File},
                       {"NukaNuka", ".nuk", UpgradeNukaNukaFile, IsNukaNukaVersion2File}};

// An old NukaNuka file: one record of `width` x `height` cells per slot given.
Bytes OldNukaNuka(std::vector<std::pair<int, int>> records, std::size_t slots = 50) {
  // Slots without a record stay all zero. The caller must give at least as many slots as records,
  // or the copy below runs past the end of the vector.
  Bytes old(slots * kOldNukaNukaSlotSize, 0);
  for (std::size_t slot = 0; slot < records.size(); ++slot) {
    const auto [width, height] = records[slot];
    // Width and height are stored in one byte each, so 101 is kept as it is while 256 would become
    // 0.
    Bytes record = {1, 0, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height)};
    // The cells are capped at 10000 but the header is not: 100 x 101 claims 10100 cells and still
    // gives a record of 10004 bytes, so an oversized claim takes no more room than the largest
    // valid one.
    record.resize(4 + static_cast<std::size_t>(std::min(width * height, 10000)), 7);
    std::copy(record.begin(), record.end(), old.begin() + static_cast<long>(slot * kOldNukaNukaSlotSize));
  }
  return old;
}

// A version-2 collection with a byte of its header changed.
Bytes Damaged(Bytes collection, std::initializer_list<std::size_t> at) {
  // Flipping the lowest bit changes the byte whatever it held. Naming the same index twice would
  // restore it, and an index past the end is not caught.
  for (std::size_t i : at) collection[i] ^= 0x01;
  return collection;
}

// Nothing is written at the path beforehand, so what is read back is what the upgrade itself put
// there. The result is not checked here.
Bytes EmptyVersion2(const Kind& kind) {
  // A folder and context of its own keep this run out of the fixture's settings folder, which the
  // tests expect to find empty.
  TempDir dir;
  const std::string path = dir.File(std::string("c") + kind.extension);
  TestContext context;
  kind.upgrade(context, dir.File("zebconv.ini"), path);
  return ReadBytes(path);
}

// Nine grid lines: one ZOLMAR problem.
Bytes OneGrid() {
  // 99 bytes, nine lines of 11. The rows are all alike, so this is no solvable sudoku; the tests
  // that use it rely on the conversion taking the digits as they come.
  std::string grid;
  for (int row = 0; row < 9; ++row) grid += "123456789\r\n";
  return BytesOf(grid);
}

// Settings and data live in separate folders, so a test can list the settings folder alone and see
// whether a run left a work file there. GoogleTest builds a new fixture for each test, so neither
// files nor armed faults carry over to the next one.
class OddFiles : public testing::Test {
 protected:
  // Only names the file. No test finds one there unless the test or a run has created it.
  std::string settings() const { return settingsDir.File("zebconv.ini"); }
  std::string data(const std::string& name) const { return dataDir.File(name); }

  TestContext context;
  TempDir settingsDir{MemoryBackedDirectory()};
  TempDir dataDir{MemoryBackedDirectory()};
};

// Texts in the encodings users have, cut to every length from 16 to 4700
// bytes and given as a collection of either kind: never rewritten.
TEST_F(OddFiles, ATextOfAnyLengthIsNoCollection) {
  // Each line is 29 bytes, so the loop ends at 163 lines, or 4727 bytes. As 29 does not divide the
  // cut lengths evenly, many cuts end inside a character or between CR and LF.
  std::string utf8;
  while (utf8.size() < 4700) utf8 += "\xe5\x95\x8f\xe9\xa1\x8c 12: 003020600 \xe3\x81\xae\xe8\xa7\xa3\r\n";  // 問題, の解
  const Bytes zolmarBlock = fuzz::ZolmarTextOf(fuzz::SampleZolmarCollection(), 0x02);  // full-width, ruled: Shift-JIS
  const struct {
    const char* name;
    Bytes text;
  } texts[] = {
      {"ASCII", ReadBytes(RealDataDir() + "/euler-096-sudoku-spaced-49-grids.txt")},
      {"Shift-JIS", zolmarBlock},
      {"UTF-8", BytesOf(utf8)},
  };
  for (const auto& text : texts) {
    // A shorter text would send the iterator arithmetic below past its end.
    ASSERT_GE(text.text.size(), 4700u) << text.name;
    for (const Kind& kind : kKinds) {
      const std::string path = data(std::string("c") + kind.extension);
      // 4700 is the size of a whole old ZOLMAR file, so the last cut cannot be told from one by
      // its length, only by its content.
      for (std::size_t length = 16; length <= 4700; ++length) {
        const Bytes cut(text.text.begin(), text.text.begin() + static_cast<long>(length));
        WriteBytes(path, cut);
        const RunResult result = kind.upgrade(context, settings(), path);
        // ASSERT, not EXPECT: the loops make 3 x 2 x 4685 = 28110 runs, and one broken rule would
        // otherwise be reported thousands of times.
        ASSERT_EQ(DescribeRunResult(result), path + " is not a " + kind.name + " collection")
            << text.name << ", " << length << " bytes";
        ASSERT_EQ(ReadBytes(path), cut) << text.name << ", " << length << " bytes";
      }
    }
  }
  // One look after all the runs is enough, since a work file left by any of them would still be
  // here.
  EXPECT_EQ(settingsDir.Entries(), std::vector<std::string>{});
}

// What can be an old-layout file, at the edges: upgraded, or refused and left
// byte for byte as it was.
TEST_F(OddFiles, OnlyWhatCanBeAnOldFileIsUpgraded) {
  Bytes oldZolmar = fuzz::SampleOldZolmarFile();
  // The case one byte longer only tests the upper limit if the sample itself has the full length.
  ASSERT_EQ(oldZolmar.size(), 4700u);
  Bytes tooLong = oldZolmar;
  tooLong.push_back(0);
  // The whole old NukaNuka file sits on the limit: its first record has exactly 100 x 100 = 10000
  // cells. Its second is 101 wide and the file is upgraded all the same, while the same 101 x 1 in
  // first place is refused, so the first record is what decides.
  const struct {
    const char* name;
    const Kind& kind;
    Bytes file;
    bool upgraded;
  } cases[] = {
      {"a whole old ZOLMAR file", kKinds[0], oldZolmar, true},
      {"one byte longer than any old ZOLMAR file", kKinds[0], tooLong, false},
      {"a ZOLMAR collection with a header byte changed", kKinds[0], Damaged(EmptyVersion2(kKinds[0]), {3}), false},
      {"a ZOLMAR collection with two", kKinds[0], Damaged(EmptyVersion2(kKinds[0]), {0, 15}), false},
      {"a whole old NukaNuka file", kKinds[1], OldNukaNuka({{100, 100}, {101, 1}}), true},
      {"one byte longer than any old NukaNuka file", kKinds[1], [] {
         // The record is small and valid, which leaves the extra byte as the only ground for
         // refusal.
         Bytes file = OldNukaNuka({{3, 3}});
         file.push_back(0);
         return file;
       }(), false},
      {"a first record wider than 100", kKinds[1], OldNukaNuka({{101, 1}}, 2), false},
      {"a first record of more than 10000 cells", kKinds[1], OldNukaNuka({{100, 101}}, 2), false},
      {"a NukaNuka collection with a header byte changed", kKinds[1], Damaged(EmptyVersion2(kKinds[1]), {1}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = data(std::string("c") + c.kind.extension);
    WriteBytes(path, c.file);
    const RunResult result = c.kind.upgrade(context, settings(), path);
    if (c.upgraded) {
      EXPECT_TRUE(result.ok()) << DescribeRunResult(result);
      // Guards against an upgrade that reports success without touching the file.
      EXPECT_NE(ReadBytes(path), c.file);
      EXPECT_TRUE(c.kind.isVersion2(context.faults, path));
    } else {
      EXPECT_EQ(DescribeRunResult(result), path + " is not a " + c.kind.name + " collection");
      EXPECT_EQ(ReadBytes(path), c.file);
    }
    // Holds for both outcomes: a finished upgrade has to clear its work file away, and a refused
    // one must not leave any.
    EXPECT_EQ(settingsDir.Entries(), std::vector<std::string>{});
  }
}

// Outputs that are not writable regular files are refused and left as they
// are; a link is written through, and stays a link.
TEST_F(OddFiles, OutputsThatAreNoWritableRegularFileAreRefused) {
  const Bytes collection = fuzz::SampleZolmarCollection();
  const Bytes text = BytesOf("some text\r\n");
  const auto fifo = [](const std::string& path) { ::mkfifo(path.c_str(), 0644); };
  // Returns a maker holding its own copy of the bytes, as it is called long after this call has
  // ended. Root may write to a 0444 file regardless, so under root the refusal has to come from
  // looking at the mode.
  const auto readOnly = [](const Bytes& bytes) {
    return [bytes](const std::string& path) {
      // The bytes go in first; after the chmod an ordinary user could no longer write them.
      WriteBytes(path, bytes);
      ::chmod(path.c_str(), 0444);
    };
  };
  const auto linkTo = [](std::string target) {
    return [target](const std::string& path) { std::filesystem::create_symlink(target, path); };
  };
  const struct {
    const char* name;
    bool toText;  // else to-collection
    std::function<void(const std::string&)> make;
    const char* reason;
  } cases[] = {
      {"a FIFO as the text", true, fifo, "is not a regular file"},
      {"a link to a device as the text", true, linkTo("/dev/null"), "is not a regular file"},
      {"a directory as the text", true, [](const std::string& path) { std::filesystem::create_directory(path); },
       "is not a regular file"},
      {"a read-only text", true, readOnly(text), "is read-only"},
      {"a FIFO as the collection", false, fifo, "is not a regular file"},
      {"a read-only collection", false, readOnly(collection), "is read-only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, because the makers need the target's name to be free.
    TempDir dir;
    const std::string source = dir.File(c.toText ? "c.zol" : "in.txt");
    WriteBytes(source, c.toText ? collection : OneGrid());
    const std::string target = dir.File(c.toText ? "t.txt" : "out.zol");
    c.make(target);
    struct stat before;
    // lstat looks at a link itself, not at what it points to, so a link swapped for a file would
    // show below. It also catches a mkfifo that failed, whose result is dropped.
    ASSERT_EQ(::lstat(target.c_str(), &before), 0);
    // Reading a FIFO would block for want of a writer, so only regular files are read.
    // is_regular_file follows links, which rules out the one to /dev/null too.
    const Bytes beforeBytes = std::filesystem::is_regular_file(target) ? ReadBytes(target) : Bytes();
    // The collection comes before the text in both calls, so the target is the last argument in
    // one and the third in the other.
    const RunResult result = c.toText ? ZolmarToText(context, settings(), source, target)
                                      : TextToZolmar(context, settings(), target, source);
    EXPECT_EQ(DescribeRunResult(result), target + " " + c.reason);
    struct stat after;
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    // A file renamed into place would bring a new inode even if its content were the same.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (std::filesystem::is_regular_file(target)) {
      EXPECT_EQ(ReadBytes(target), beforeBytes);
    }
  }
}

TEST_F(OddFiles, ALinkAtAnOutputIsWrittenThrough) {
  WriteBytes(data("c.zol"), fuzz::SampleZolmarCollection());
  WriteBytes(data("in.txt"), OneGrid());
  std::filesystem::create_directory(data("real"));
  WriteText(data("real/t.txt"), "old\r\n");
  WriteText(data("real/out.zol"), "old collection");
  // One link is relative and the other absolute. The relative one is resolved from the folder that
  // holds the link, not from the working directory.
  std::filesystem::create_symlink("real/t.txt", data("t.txt"));
  std::filesystem::create_symlink(data("real/out.zol"), data("out.zol"));

  ASSERT_TRUE(ZolmarToText(context, settings(), data("c.zol"), data("t.txt")).ok());
  ASSERT_TRUE(TextToZolmar(context, settings(), data("out.zol"), data("in.txt")).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(data("t.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(data("out.zol")));
  // A text is appended to: the old line stays in front, then two empty lines, then the new block.
  // rfind from position 0 can match only at the start.
  EXPECT_EQ(ReadText(data("real/t.txt")).rfind("old\r\n\r\n\r\n*ZOLMAR", 0), 0u);
  // A collection is replaced instead: 297 bytes, with nothing kept of the 14 that were there.
  EXPECT_EQ(ReadBytes(data("real/out.zol")).size(), 16u + 83 + 99 * 2);
  std::vector<std::string> real;
  for (const auto& entry : std::filesystem::directory_iterator(data("real"))) real.push_back(entry.path().filename());
  // directory_iterator promises no order. The list must hold just the two outputs, with no work
  // file left beside them.
  std::sort(real.begin(), real.end());
  EXPECT_EQ(real, (std::vector<std::string>{"out.zol", "t.txt"}));
}

TEST_F(OddFiles, TheCollectionAsItsOwnTextIsRefused) {
  const Bytes collection = fuzz::SampleZolmarCollection();
  WriteBytes(data("c.zol"), collection);
  // Through the link the two paths differ, so comparing names would not reveal that both lead to
  // one file.
  std::filesystem::create_symlink(data("c.zol"), data("t.txt"));
  EXPECT_EQ(DescribeRunResult(ZolmarToText(context, settings(), data("c.zol"), data("t.txt"))),
            data("t.txt") + " is the collection itself");
  EXPECT_EQ(ReadBytes(data("c.zol")), collection);
}

// Links that another user planted in a shared settings folder under the
// names the program uses are never followed, nor removed.
TEST_F(OddFiles, PlantedLinksNamedLikeOurFilesAreNotFollowed) {
  const std::string victim = dataDir.File("victim");
  WriteText(victim, "someone's file");
  // Every link leads to the victim, so a write through any of them would show up in its text.
  for (const char* name : {"zebzol.wk", "zebzol.wk.abc123", "zebnuka.wk", ".zebconv.ini.new",
                           ".zebconv.ini.zebconv-abc123"})
    std::filesystem::create_symlink(victim, settingsDir.File(name));
  // Both collections have the old layout, so converting them to text also upgrades them, which is
  // what calls for the work files.
  WriteBytes(data("c.zol"), fuzz::SampleOldZolmarFile());
  WriteBytes(data("c.nuk"), OldNukaNuka({{3, 3}}, 2));
  EXPECT_TRUE(ZolmarToText(context, settings(), data("c.zol"), data("t.txt")).ok());
  EXPECT_TRUE(NukaNukaToText(context, settings(), data("c.nuk"), data("t.txt")).ok());
  std::string created = settings();
  EnsureSettingsFile(context.faults, created, AllSettings());
  // The first call creates the settings file and this one changes a file that exists, so both ways
  // of writing it meet the planted names.
  EXPECT_TRUE(WritePrivateProfileString(context.faults, "System", "Same", "1", settings()).ok());
  EXPECT_EQ(ReadText(victim), "someone's file");
  // The five links and the one real file, zebconv.ini; any further name would be a work file left
  // behind.
  EXPECT_EQ(settingsDir.Entries(), (std::vector<std::string>{".zebconv.ini.new", ".zebconv.ini.zebconv-abc123",
                                                             "zebconv.ini", "zebnuka.wk", "zebzol.wk",
                                                             "zebzol.wk.abc123"}));
  // The list above proves only that the names exist. A run could have put a file of its own in a
  // link's place.
  for (const std::string& name : settingsDir.Entries()) {
    if (name != "zebconv.ini") {
      EXPECT_TRUE(std::filesystem::is_symlink(settingsDir.File(name))) << name;
    }
  }
}

// What killed runs left (unlocked files of ours under our names) goes with
// the next run that makes such a file; what a live run holds stays.
TEST_F(OddFiles, LeftoversOfKilledRunsAreRemovedByTheNext) {
  WriteBytes(data("in.txt"), OneGrid());
  WriteBytes(data("c.zol"), fuzz::SampleOldZolmarFile());
  // One leftover lies beside the output and one in the settings folder, so it takes the two
  // different runs below to clear both.
  const std::string stale[] = {data(".out.zol.zebconv-Abc123"), settingsDir.File("zebzol.wk.Abc123")};
  for (const std::string& path : stale) WriteText(path, "left by a killed run");
  const std::string held = data(".out.zol.zebconv-Held00");
  WriteText(held, "a live run's");
  // A flock belongs to the open file description, so this lock stands in the way of the runs even
  // though they are in the same process.
  const int holder = ::open(held.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  ASSERT_TRUE(TextToZolmar(context, settings(), data("out.zol"), data("in.txt")).ok());
  ASSERT_TRUE(ZolmarToText(context, settings(), data("c.zol"), data("t.txt")).ok());
  for (const std::string& path : stale) EXPECT_FALSE(Exists(path)) << path;
  // Checked before the close, which gives up the lock and would make the file a leftover like the
  // others.
  EXPECT_TRUE(Exists(held));
  ::close(holder);
}

// Root converting another user's files: the files stay that user's.
TEST_F(OddFiles, AReplacedFileKeepsItsOwnerAndGroup) {
  // Giving a file to another user takes root, so without it the test is skipped.
  const std::optional<OtherUser> other = OtherUserForTests();
  if (!other) GTEST_SKIP() << kNeedsRoot;
  WriteBytes(data("in.txt"), OneGrid());
  WriteText(data("out.zol"), "theirs");
  WriteBytes(data("c.zol"), fuzz::SampleOldZolmarFile());
  for (const char* name : {"out.zol", "c.zol"}) {
    ASSERT_EQ(::chown(data(name).c_str(), other->uid, other->gid), 0);
    ::chmod(data(name).c_str(), 0640);
  }
  ASSERT_TRUE(TextToZolmar(context, settings(), data("out.zol"), data("in.txt")).ok());
  ASSERT_TRUE(ZolmarToText(context, settings(), data("c.zol"), data("t.txt")).ok());
  for (const char* name : {"out.zol", "c.zol"}) {
    struct stat info;
    ASSERT_EQ(::stat(data(name).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, other->uid) << name;
    EXPECT_EQ(info.st_gid, other->gid) << name;
    // The mask drops the file type bits, leaving the permissions to compare.
    EXPECT_EQ(info.st_mode & 07777, 0640u) << name;
  }
  // Without this, a c.zol that was never rewritten would keep its owner and pass.
  EXPECT_TRUE(IsZolmarVersion2File(context.faults, data("c.zol")));
}

// Something at the journal's name that is not our journal: the append is
// refused rather than trusted.
TEST_F(OddFiles, SomethingInTheJournalsPlaceStopsTheAppend) {
  WriteBytes(data("c.zol"), fuzz::SampleZolmarCollection());
  WriteText(data("t.txt"), "old\r\n");
  WriteText(data("victim"), "zebconv append journal\n1 2 0\n");
  // The link leads to a readable file whose text opens like a journal, so the refusal cannot rest
  // on the target being missing or empty.
  std::filesystem::create_symlink(data("victim"), AppendJournalPath(data("t.txt")));
  EXPECT_EQ(DescribeRunResult(ZolmarToText(context, settings(), data("c.zol"), data("t.txt"))),
            data("t.txt") + " cannot be appended to: " + AppendJournalPath(data("t.txt")) + " is in the way");
  EXPECT_EQ(ReadText(data("t.txt")), "old\r\n");
  EXPECT_EQ(ReadText(data("victim")), "zebconv append journal\n1 2 0\n");
}

// Why an upgrade failed, in its result.
TEST_F(OddFiles, AFailedUpgradeNamesItsCause) {
  WriteBytes(data("c.zol"), fuzz::SampleOldZolmarFile());
  // The work file goes into the settings file's folder, and this one does not exist, so the run
  // fails before it has a work file.
  const RunResult noFolder = UpgradeZolmarFile(context, dataDir.File("missing/zebconv.ini"), data("c.zol"));
  EXPECT_EQ(DescribeRunResult(noFolder), "cannot upgrade " + data("c.zol") + ": cannot create its work file in " +
                                             dataDir.File("missing") + ": No such file or directory");
  // Armed only now, so that the first upgrade fails for its folder alone. The second needs c.zol
  // still in the old layout, as the first must have left it.
  context.faults.Arm(FileOp::kWrite, 2, FaultKind::kDiskFull);
  const RunResult full = UpgradeZolmarFile(context, settings(), data("c.zol"));
  EXPECT_EQ(DescribeRunResult(full), "cannot upgrade " + data("c.zol") + ": No space left on device");
  EXPECT_EQ(ReadBytes(data("c.zol")), fuzz::SampleOldZolmarFile());
  // The upgrade that ran out of space had this folder to work in and must have removed its work
  // file despite the failure.
  EXPECT_EQ(settingsDir.Entries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zeb::test
