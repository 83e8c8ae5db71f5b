// The results that the collection and text code relies on, for both the file
// on disk and the one in memory: they must not differ.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/file_operations.h"
#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::TempDir;

// Opens a file that holds `contents`, for reading and writing, at position 0.
using FileFactory = std::function<std::unique_ptr<File>(const std::string& contents)>;

// Puts the same expectations to several implementations of File and FileSystem, so that a
// difference between disk and memory shows up as a failure under one name only. A Backing pairs
// such a name with a factory for a single open file; FileSystemBacking further down does the same
// for a whole file system with an empty directory. The parameterised tests run once for each entry
// of those tables, and a new implementation is covered by adding an entry. The PosixFileTest cases
// aim at the disk file's read-ahead, and the MemoryFileSystemTest cases at what only the in-memory
// one offers.
struct Backing {
  const char* name;
  FileFactory open;
};

class FileResultsTest : public testing::TestWithParam<Backing> {
 protected:
  std::unique_ptr<File> Open(const std::string& contents) { return GetParam().open(contents); }
};

std::unique_ptr<File> OnDisk(const std::string& contents) {
  // Static, so the directory outlives the call and the returned handle's file stays in place; the
  // serial number gives each call a path of its own.
  static TempDir dir;
  static int serial = 0;
  const std::string path = dir.File("f" + std::to_string(++serial));
  test::WriteText(path, contents);
  std::unique_ptr<File> file;
  // The file system is a temporary that is gone after this statement, so the handle must work
  // without it. kWrite keeps the contents just written and starts at position 0.
  EXPECT_TRUE(PosixFileSystem().Open(path, OpenMode::kWrite, &file).ok());
  return file;
}

std::unique_ptr<File> InMemory(const std::string& contents) {
  return std::make_unique<MemoryFile>(std::vector<std::uint8_t>(contents.begin(), contents.end()));
}

// A handle of the in-memory file system.
std::unique_ptr<File> InMemoryFileSystem(const std::string& contents) {
  static MemoryFileSystem files;
  // Each call reuses the name and replaces the contents. That is enough because a test opens one
  // file at a time.
  files.SetContents("f", std::vector<std::uint8_t>(contents.begin(), contents.end()));
  std::unique_ptr<File> file;
  EXPECT_TRUE(files.Open("f", OpenMode::kWrite, &file).ok());
  return file;
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
const Backing kBackings[] = {{"Disk", OnDisk},
                             {"Memory", InMemory},
                             {"MemoryFileSystem", InMemoryFileSystem}};

INSTANTIATE_TEST_SUITE_P(Backings, FileResultsTest, testing::ValuesIn(kBackings),
                         [](const auto& info) { return std::string(info.param.name); });

std::string ReadString(File& file, long count) {
  std::string buffer(static_cast<size_t>(count), '\0');
  const long got = file.Read(buffer.data(), count);
  // Shrinks the string to the bytes really read. An error gives an empty string just as the end
  // does, so tests that must tell them apart call Read directly.
  buffer.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return buffer;
}

TEST_P(FileResultsTest, ReadGivesShortCountNearTheEndAndZeroAtIt) {
  auto file = Open("abcdef");
  EXPECT_EQ(ReadString(*file, 4), "abcd");
  char buffer[8];
  // Two of the six bytes are left, so a request for eight gives 2; only the next call reports the
  // end with 0.
  EXPECT_EQ(file->Read(buffer, 8), 2);
  EXPECT_EQ(file->Read(buffer, 8), 0);
  EXPECT_EQ(file->Read(buffer, 0), 0);
}

TEST_P(FileResultsTest, SeekReportsTheNewPositionFromEachOrigin) {
  auto file = Open("0123456789");
  EXPECT_EQ(file->Seek(3, SeekOrigin::kStart), 3);
  EXPECT_EQ(file->Seek(2, SeekOrigin::kCurrent), 5);
  EXPECT_EQ(ReadString(*file, 1), "5");
  // The origin is the position after the last byte: 10 - 2 = 8, which leaves "89" to read.
  EXPECT_EQ(file->Seek(-2, SeekOrigin::kEnd), 8);
  EXPECT_EQ(ReadString(*file, 5), "89");
}

TEST_P(FileResultsTest, SeekBeforeTheStartFailsAndKeepsThePosition) {
  auto file = Open("0123456789");
  ASSERT_EQ(file->Seek(4, SeekOrigin::kStart), 4);
  EXPECT_EQ(file->Seek(-5, SeekOrigin::kCurrent), -1);
  // One byte before the start: 10 - 11 = -1. The read below proves that none of the three failures
  // moved the position from 4.
  EXPECT_EQ(file->Seek(-11, SeekOrigin::kEnd), -1);
  EXPECT_EQ(file->Seek(-1, SeekOrigin::kStart), -1);
  EXPECT_EQ(ReadString(*file, 1), "4");
}

TEST_P(FileResultsTest, SeekPastTheEndReadsNothingAndAWriteThereFillsTheGapWithZeros) {
  auto file = Open("ab");
  EXPECT_EQ(file->Seek(5, SeekOrigin::kStart), 5);
  char buffer[4];
  EXPECT_EQ(file->Read(buffer, 4), 0);
  EXPECT_EQ(file->Write("z", 1), 1);
  ASSERT_EQ(file->Seek(0, SeekOrigin::kStart), 0);
  // Bytes 2 to 4 are the gap and z lands at 5, six bytes in all. The length is given because the
  // literal holds zeros, at which the string would otherwise end. Asking for 10 also shows that
  // nothing follows.
  EXPECT_EQ(ReadString(*file, 10), std::string("ab\0\0\0z", 6));
}

TEST_P(FileResultsTest, ReadAfterWriteSeesTheNewBytes) {
  // A reader that has buffered the old bytes must not hand them out again.
  auto file = Open("0123456789");
  // Gives a buffering file the chance to hold the old bytes before they are overwritten.
  EXPECT_EQ(ReadString(*file, 2), "01");
  ASSERT_EQ(file->Seek(0, SeekOrigin::kStart), 0);
  EXPECT_EQ(file->Write("XYZ", 3), 3);
  // Reads and writes share one position: the write ended at 3, so reading goes on there.
  EXPECT_EQ(ReadString(*file, 3), "345");
  ASSERT_EQ(file->Seek(0, SeekOrigin::kStart), 0);
  EXPECT_EQ(ReadString(*file, 10), "XYZ3456789");
}

TEST_P(FileResultsTest, TruncateCutsAndKeepsThePosition) {
  auto file = Open("0123456789");
  ASSERT_EQ(file->Seek(2, SeekOrigin::kStart), 2);
  EXPECT_TRUE(file->Truncate(4).ok());
  // The position stays at 2, and the new end at 4 leaves two bytes.
  EXPECT_EQ(ReadString(*file, 10), "23");
  EXPECT_EQ(file->Seek(0, SeekOrigin::kEnd), 4);
}

// ReadLine: what one call after another returns for a given text and limit.
struct LineCase {
  const char* name;
  std::string text;
  // The most bytes one call may return, CR LF included. The test's buffer has exactly this size,
  // so a full piece leaves no room for a terminator.
  long max;
  std::vector<std::string> lines;  // the successive results, up to the end
};

// Pairs each backing with each line case: 3 times 8 gives 24 tests.
class ReadLineTest : public testing::TestWithParam<std::tuple<Backing, LineCase>> {};

TEST_P(ReadLineTest, SplitsAsOnlyCrLfEndsALine) {
  const auto& [backing, c] = GetParam();
  auto file = backing.open(c.text);
  std::vector<std::string> lines;
  std::string buffer(static_cast<size_t>(c.max), '\0');
  for (long n; (n = file->ReadLine(buffer.data(), c.max)) > 0;) {
    // Comes before the copy, so a count above the limit ends the test instead of reading beyond
    // the buffer.
    ASSERT_LE(n, c.max);
    lines.emplace_back(buffer.data(), static_cast<size_t>(n));
  }
  EXPECT_EQ(lines, c.lines);
}

// Joined together, the pieces of a case give back its whole text: nothing is dropped at a line end
// or at the limit. In the long LF case the 14 bytes come out as 4, 4, 4 and 2, with the LF in the
// middle of the third piece.
const LineCase kLineCases[] = {
    {"CrLf", "ab\r\ncd\r\n", 16, {"ab\r\n", "cd\r\n"}},
    {"LastLineUnended", "ab\r\ncd", 16, {"ab\r\n", "cd"}},
    {"LoneLfAndCrAreOrdinary", "a\nb\rc\r\n", 16, {"a\nb\rc\r\n"}},
    {"EmptyLines", "\r\n\r\n", 16, {"\r\n", "\r\n"}},
    {"CrLfCountsInsideTheLimit", "abc\r\n", 5, {"abc\r\n"}},
    // The CR fills the piece; the LF that follows starts the next one alone
    // and does not end it, for a CR of an earlier piece pairs with nothing.
    {"CrAtTheEndOfAPiece", "abc\r\nxy\r\n", 4, {"abc\r", "\nxy\r", "\n"}},
    {"LongLfOnlyTextInPieces", std::string(10, 'x') + "\n" + std::string(3, 'y'), 4,
     {"xxxx", "xxxx", "xx\ny", "yy"}},
    {"Empty", "", 16, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadLineTest,
                         testing::Combine(testing::ValuesIn(kBackings),
                                          testing::ValuesIn(kLineCases)),
                         [](const auto& info) {
                           // Joins both names, for example DiskCrLf.
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

// The disk file reads ahead in blocks; a line end split across two blocks, or
// a line longer than a block, must come out as if read byte by byte.
TEST(PosixFileTest, LinesAcrossReadBlocksComeOutWhole) {
  // The offsets below fall on a block boundary only if this is the disk file's read-ahead size.
  constexpr size_t kBlock = 64 * 1024;
  // The index of the CR. In turn: the pair ends the first block, is split between the first and
  // second, begins the second, and is split between the second and third after a line longer than
  // one block.
  for (size_t crAt : {kBlock - 2, kBlock - 1, kBlock, 2 * kBlock - 1}) {
    SCOPED_TRACE(crAt);
    const std::string text = std::string(crAt, 'a') + "\r\n" + "tail\r\n";
    auto disk = OnDisk(text);
    // Has room for the longest line, 2 * kBlock + 1 bytes, so the limit never cuts one.
    std::string line(3 * kBlock, '\0');
    long n = disk->ReadLine(line.data(), static_cast<long>(line.size()));
    EXPECT_EQ(n, static_cast<long>(crAt + 2));
    n = disk->ReadLine(line.data(), static_cast<long>(line.size()));
    // Shows that the first call stopped right after the LF and lost nothing that was read ahead.
    EXPECT_EQ(std::string(line.data(), static_cast<size_t>(n)), "tail\r\n");
  }
}

TEST(PosixFileTest, ByteReadsAcrossReadBlocksMatchTheFile) {
  std::string text(200 * 1024, '\0');
  // The pattern repeats every 251 bytes, which does not divide the block size, so a byte taken
  // from the wrong block is noticed: position 0 holds 0, but position 65536 holds 65536 * 7 % 251
  // = 175.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7 % 251);
  auto file = OnDisk(text);
  std::string back;
  char byte;
  while (file->Read(&byte, 1) == 1) back += byte;
  EXPECT_EQ(back, text);
}

// Small reads come from the read-ahead block, large ones go around it; mixed
// with seeks and line reads, every byte still comes from where the position is.
TEST(PosixFileTest, LargeAndSmallReadsMixedMatchTheFile) {
  constexpr long kBlock = 64 * 1024;
  std::string text(5 * kBlock + 123, '\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7 % 251);
  // The line end that the ReadLine below must find. The pattern itself has none, for a byte of 13
  // is followed by 20 there and not by 10.
  text[3 * kBlock + 10] = '\r';
  text[3 * kBlock + 11] = '\n';
  auto file = OnDisk(text);
  // The test's own record of where the file should stand. The lambda advances it, but after each
  // Seek or ReadLine it must be set by hand, or the next comparison looks at the wrong part of the
  // text.
  long position = 0;
  std::string buffer(3 * kBlock, '\0');
  const auto read = [&](long count) {
    SCOPED_TRACE(testing::Message() << "read " << count << " at " << position);
    // A request that goes beyond the end expects only the bytes that are left.
    const long expected = std::min<long>(count, static_cast<long>(text.size()) - position);
    // A failure here leaves only the lambda, with the position not advanced; the reads after it
    // still run.
    ASSERT_EQ(file->Read(buffer.data(), count), expected);
    EXPECT_EQ(buffer.compare(0, expected, text, position, expected), 0);
    position += expected;
  };
  read(10);
  read(kBlock);       // partly buffered: through the block
  read(2 * kBlock);   // past the block
  read(1);
  ASSERT_EQ(file->Seek(0, SeekOrigin::kStart), 0);
  position = 0;
  read(kBlock);       // from the start again
  read(3);
  ASSERT_EQ(file->Seek(3 * kBlock, SeekOrigin::kStart), 3 * kBlock);
  position = 3 * kBlock;
  // Ten pattern bytes, then the CR and LF planted above.
  ASSERT_EQ(file->ReadLine(buffer.data(), 64), 12);
  position += 12;
  read(2 * kBlock);   // to the end: a short count
  read(kBlock);       // at the end: 0
}

// What a path operation does is the same on the disk and in memory, so that
// the runs tested in memory behave as they will on the disk.
struct FileSystemBacking {
  const char* name;
  // A file system and a fresh, empty directory in it.
  std::function<std::unique_ptr<FileSystem>(std::string& directory)> make;
};

// Each test gets a new file system object and an empty directory, so nothing carries over from one
// test to the next.
class FileSystemContract : public testing::TestWithParam<FileSystemBacking> {
 protected:
  void SetUp() override { files_ = GetParam().make(dir_); }
  // Within the fixture and its tests this name hides the type, which is why they write zeb::File.
  std::string File(const std::string& name) const { return dir_ + "/" + name; }
  std::unique_ptr<zeb::File> Open(const std::string& path, OpenMode mode, Status* status = nullptr) {
    std::unique_ptr<zeb::File> file;
    const Status opened = files_->Open(path, mode, &file);
    // Holds for every open made through this helper: a handle comes back exactly when the status
    // is ok.
    EXPECT_EQ(opened.ok(), file != nullptr);
    if (status) *status = opened;
    return file;
  }
  // Replaces whatever the path held. The handle is closed when the helper returns, before the test
  // looks at the file again.
  void Write(const std::string& path, const std::string& text) {
    auto file = Open(path, OpenMode::kCreate);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Write(text.data(), static_cast<long>(text.size())),
              static_cast<long>(text.size()));
  }
  std::string Read(const std::string& path) {
    auto file = Open(path, OpenMode::kRead);
    // A file that cannot be opened is not a failure in itself; the caller sees it as a text that
    // differs from the expected one.
    if (!file) return "<missing>";
    // Reads at most 64 bytes, so a longer file would be compared only by its beginning.
    std::string text(64, '\0');
    const long got = file->Read(text.data(), 64);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
  }
  std::unique_ptr<FileSystem> files_;
  std::string dir_;
};

const FileSystemBacking kFileSystems[] = {
    {"Disk",
     [](std::string& directory) -> std::unique_ptr<FileSystem> {
       static TempDir root;
       static int serial = 0;
       // All tests share the static root, so each gets a subdirectory of its own: d1, d2 and so
       // on.
       directory = root.File("d" + std::to_string(++serial));
       std::filesystem::create_directory(directory);
       return std::make_unique<PosixFileSystem>();
     }},
    {"Memory",
     [](std::string& directory) -> std::unique_ptr<FileSystem> {
       auto files = std::make_unique<MemoryFileSystem>();
       directory = "/d";
       // The fixed name is enough, for the whole file system is new each time. The directory has
       // to be added, since creating a file in a missing one fails with ENOENT.
       files->AddDirectory(directory);
       return files;
     }},
};

INSTANTIATE_TEST_SUITE_P(Backings, FileSystemContract, testing::ValuesIn(kFileSystems),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FileSystemContract, ModesKeepOrEmptyTheFile) {
  const std::string path = File("a");
  Write(path, "keep");
  {
    auto file = Open(path, OpenMode::kWrite);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Write("K", 1), 1);  // at position 0, contents kept
  }
  EXPECT_EQ(Read(path), "Keep");
  // Opening alone empties the file, without any write.
  ASSERT_TRUE(Open(path, OpenMode::kCreate));
  EXPECT_EQ(Read(path), "");
}

TEST_P(FileSystemContract, FailuresNameTheFileAndTheCause) {
  struct Case {
    const char* name;
    std::string path;
    OpenMode mode;
    int code;
    const char* message;
  };
  // Errno values and message texts are compared exactly, so the in-memory file system has to give
  // the same ones as the disk. kCreate makes the file but not the directories above it.
  const Case cases[] = {
      {"absent", File("absent"), OpenMode::kRead, ENOENT, "No such file or directory"},
      {"absent for writing", File("absent"), OpenMode::kWrite, ENOENT, "No such file or directory"},
      {"missing directory", File("no/such/dir"), OpenMode::kCreate, ENOENT,
       "No such file or directory"},
      // A directory is no file, for any mode.
      {"directory", dir_, OpenMode::kRead, EISDIR, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Status status;
    EXPECT_FALSE(Open(c.path, c.mode, &status));
    EXPECT_EQ(status.code(), c.code);
    EXPECT_EQ(status.path(), c.path);
    EXPECT_EQ(status.message(), c.message);
    EXPECT_EQ(status.ToString(), c.path + ": " + c.message);
  }
  EXPECT_FALSE(FileExists(*files_, File("absent")));
  EXPECT_FALSE(FileExists(*files_, dir_));
  EXPECT_TRUE(NothingAtPath(*files_, File("absent")));
  // FileExists and NothingAtPath are not opposites: for a directory both are false.
  EXPECT_FALSE(NothingAtPath(*files_, dir_));
}

TEST_P(FileSystemContract, PathQueriesAndChanges) {
  const std::string a = File("a"), b = File("b");
  Write(a, "12345");
  EXPECT_TRUE(FileExists(*files_, a));
  FileInfo info;
  ASSERT_TRUE(files_->Stat(a, &info).ok());
  EXPECT_EQ(info.type, FileType::kRegular);
  EXPECT_EQ(info.size, 5);
  EXPECT_EQ(files_->Stat(b, &info).code(), ENOENT);
  EXPECT_TRUE(IsSameFile(*files_, a, a));
  EXPECT_TRUE(files_->Rename(a, b).ok());
  EXPECT_FALSE(FileExists(*files_, a));
  EXPECT_EQ(Read(b), "12345");
  // The source is gone by now. The failed rename must leave the target as it was, which the next
  // line checks.
  EXPECT_EQ(files_->Rename(a, b).code(), ENOENT);
  EXPECT_EQ(Read(b), "12345");
  EXPECT_TRUE(files_->Remove(b).ok());
  const Status again = files_->Remove(b);
  EXPECT_EQ(again.code(), ENOENT);
  EXPECT_EQ(again.message(), "No such file or directory");
  EXPECT_FALSE(FileExists(*files_, b));
}

TEST_P(FileSystemContract, ExclusiveCreationNeverTouchesWhatIsThere) {
  const std::string a = File("a");
  Write(a, "old");
  std::unique_ptr<zeb::File> file;
  EXPECT_EQ(files_->CreateExclusive(a, &file).code(), EEXIST);
  // Still null: the refused creation hands out no file.
  EXPECT_FALSE(file);
  EXPECT_EQ(Read(a), "old");
  ASSERT_TRUE(files_->CreateExclusive(File("b"), &file).ok());
  EXPECT_EQ(file->Write("new", 3), 3);
  // Closed first, so that the read below, through another handle, sees the finished contents.
  EXPECT_TRUE(file->Close().ok());
  EXPECT_EQ(Read(File("b")), "new");
  EXPECT_EQ(files_->CreateExclusive(File("no/b"), &file).code(), ENOENT);
}

TEST_P(FileSystemContract, AHandleOutlivesTheRenameOfItsFile) {
  const std::string a = File("a");
  Write(a, "abc");
  auto file = Open(a, OpenMode::kRead);
  ASSERT_TRUE(file);
  ASSERT_TRUE(files_->Rename(a, File("b")).ok());
  char buffer[3];
  // The handle belongs to the file and not to its name, so the bytes are still there after the
  // rename.
  EXPECT_EQ(file->Read(buffer, 3), 3);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  // The old name no longer exists; the comparison answers false for it.
  EXPECT_FALSE(IsSameFile(*files_, a, File("b")));
}

TEST_P(FileSystemContract, PendingFileInstallsOnlyOnCommit) {
  const std::string target = File("t.zol");
  Write(target, "old");
  // Set so that the end of the test can tell whether the new file took over the target's
  // permissions.
  ASSERT_TRUE(files_->SetPermissions(target, 0640).ok());
  {
    std::unique_ptr<PendingFile> pending;
    ASSERT_TRUE(PendingFile::Create(*files_, target, &pending).ok());
    // Goes out of scope without Commit, so these bytes must never reach the target.
    ASSERT_EQ(pending->file().Write("dropped", 7), 7);
  }
  EXPECT_EQ(Read(target), "old");
  std::unique_ptr<PendingFile> pending;
  ASSERT_TRUE(PendingFile::Create(*files_, target, &pending).ok());
  ASSERT_EQ(pending->file().Write("new", 3), 3);
  EXPECT_EQ(Read(target), "old");
  ASSERT_TRUE(pending->Commit().ok());
  EXPECT_EQ(Read(target), "new");
  FileInfo info;
  ASSERT_TRUE(files_->Stat(target, &info).ok());
  EXPECT_EQ(info.permissions, 0640u);
  // Commit leaves no temporary file behind, and its path can still be asked for afterwards.
  EXPECT_FALSE(FileExists(*files_, pending->temporaryPath()));
}

TEST_P(FileSystemContract, DirectoriesAreMadeOnTheWayAndListed) {
  ASSERT_TRUE(files_->CreateDirectories(File("x/y/z")).ok());
  EXPECT_TRUE(files_->CreateDirectories(File("x/y")).ok()) << "a directory that is there is fine";
  Write(File("x/f"), "f");
  Write(File("x/y/g"), "g");
  // A regular file in the way gives ENOTDIR, whether it is the last part of the path or one before
  // it.
  EXPECT_EQ(files_->CreateDirectories(File("x/f")).code(), ENOTDIR);
  EXPECT_EQ(files_->CreateDirectories(File("x/f/below")).code(), ENOTDIR);

  std::vector<DirectoryEntry> entries;
  ASSERT_TRUE(files_->ListDirectory(File("x"), false, &entries).ok());
  // A map makes the comparison independent of the order of the listing. Only direct children
  // appear: g and z, one level further down, do not.
  std::map<std::string, FileType> listed;
  for (const DirectoryEntry& entry : entries) listed[entry.name] = entry.type;
  EXPECT_EQ(listed, (std::map<std::string, FileType>{{"f", FileType::kRegular}, {"y", FileType::kDirectory}}));
  EXPECT_EQ(files_->ListDirectory(File("none"), false, &entries).code(), ENOENT);
  EXPECT_EQ(files_->ListDirectory(File("x/f"), false, &entries).code(), ENOTDIR);
}

// A journal that stays (the run was killed before it could finish) is undone
// by the next run; a finished one is gone.
TEST_P(FileSystemContract, AnAppendsJournalUndoesWhatDidNotFinish) {
  const std::string text = File("t.txt"), journal = AppendJournalPath(text);
  Write(text, "old");
  auto file = Open(text, OpenMode::kWrite);
  ASSERT_TRUE(file);
  std::unique_ptr<AppendGuard> guard;
  // The 3 is the length of the text before the append, the length an undo goes back to. The guard
  // begins before the first byte is written, so the journal is there if the writing stops halfway.
  ASSERT_TRUE(files_->BeginAppend(*file, 3, journal, "interrupted\n", &guard).ok());
  ASSERT_EQ(file->Seek(0, SeekOrigin::kEnd), 3);
  ASSERT_EQ(file->Write("new", 3), 3);
  ASSERT_TRUE(guard->Finish().ok());
  // Finish has removed the journal, so there is nothing to undo and the appended bytes stay.
  EXPECT_EQ(files_->UndoInterruptedAppend(*file, journal).found, JournalFound::kNone);
  EXPECT_EQ(Read(text), "oldnew");

  // The second append starts from the new length, 3 + 3 = 6.
  ASSERT_TRUE(files_->BeginAppend(*file, 6, journal, "interrupted\n", &guard).ok());
  ASSERT_EQ(file->Write("half", 4), 4);
  guard.reset();  // killed: the journal stays
  // The journal gives 6 as the length, and the text is cut back to it, which removes "half" but
  // keeps the finished "new".
  const JournalRecovery recovery = files_->UndoInterruptedAppend(*file, journal);
  EXPECT_EQ(recovery.found, JournalFound::kUndone);
  EXPECT_EQ(recovery.length, 6);
  EXPECT_EQ(Read(text), "oldnew");
  // The undo removes the journal as well; otherwise a later run would cut off what was added
  // since.
  EXPECT_EQ(files_->UndoInterruptedAppend(*file, journal).found, JournalFound::kNone);
}

TEST(MemoryFileSystemTest, StandardStreamsAreFilesOfTheirOwn) {
  MemoryFileSystem files;
  ASSERT_EQ(files.StandardOutput().Write("out\n", 4), 4);
  ASSERT_EQ(files.StandardError().Write("err\n", 4), 4);
  EXPECT_EQ(files.StandardOutputBytes(), test::BytesOf("out\n"));
  EXPECT_EQ(files.StandardErrorBytes(), test::BytesOf("err\n"));
  // Output to the streams does not show up as a file.
  EXPECT_TRUE(files.Files().empty());
}

TEST(MemoryFileSystemTest, HoldsWhatTheTestPutsAndListsItsFiles) {
  MemoryFileSystem files;
  files.AddDirectory("/s");
  files.SetContents("/s/a", {1, 2});
  EXPECT_EQ(files.Contents("/s/a"), (MemoryFileSystem::Bytes{1, 2}));
  // An absent file gives nullopt, which differs from an empty one.
  EXPECT_EQ(files.Contents("/s/b"), std::nullopt);
  std::unique_ptr<zeb::File> file;
  ASSERT_TRUE(files.Open("/s/b", OpenMode::kCreate, &file).ok());
  // The new file is listed although nothing was written to it; the directory is not listed.
  EXPECT_EQ(files.Files(), (std::vector<std::string>{"/s/a", "/s/b"}));
  files.Discard("/s/a");
  EXPECT_EQ(files.Files(), std::vector<std::string>{"/s/b"});
}

}  // namespace
}  // namespace zeb
