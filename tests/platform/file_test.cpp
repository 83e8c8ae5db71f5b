// The results that the collection and text code relies on, for both the file
// on disk and the one in memory: they must not differ.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fault_scope.h"
#include "platform/file_system.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::TempDir;

// Opens a file that holds `contents`, for reading and writing, at position 0.
using FileFactory = std::function<std::unique_ptr<File>(const std::string& contents)>;

struct Backing {
  const char* name;
  FileFactory open;
};

class FileResultsTest : public testing::TestWithParam<Backing> {
 protected:
  std::unique_ptr<File> Open(const std::string& contents) { return GetParam().open(contents); }
};

std::unique_ptr<File> OnDisk(const std::string& contents) {
  static TempDir dir;
  static int serial = 0;
  const std::string path = dir.File("f" + std::to_string(++serial));
  test::WriteText(path, contents);
  return OpenFile(path, OpenMode::kWrite);
}

std::unique_ptr<File> InMemory(const std::string& contents) {
  return std::make_unique<MemoryFile>(std::vector<std::uint8_t>(contents.begin(), contents.end()));
}

INSTANTIATE_TEST_SUITE_P(Backings, FileResultsTest,
                         testing::Values(Backing{"Disk", OnDisk}, Backing{"Memory", InMemory}),
                         [](const auto& info) { return std::string(info.param.name); });

std::string ReadString(File& file, long count) {
  std::string buffer(static_cast<size_t>(count), '\0');
  const long got = file.Read(buffer.data(), count);
  buffer.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return buffer;
}

TEST_P(FileResultsTest, ReadGivesShortCountNearTheEndAndZeroAtIt) {
  auto file = Open("abcdef");
  EXPECT_EQ(ReadString(*file, 4), "abcd");
  char buffer[8];
  EXPECT_EQ(file->Read(buffer, 8), 2);
  EXPECT_EQ(file->Read(buffer, 8), 0);
  EXPECT_EQ(file->Read(buffer, 0), 0);
}

TEST_P(FileResultsTest, SeekReportsTheNewPositionFromEachOrigin) {
  auto file = Open("0123456789");
  EXPECT_EQ(file->Seek(3, SeekOrigin::kStart), 3);
  EXPECT_EQ(file->Seek(2, SeekOrigin::kCurrent), 5);
  EXPECT_EQ(ReadString(*file, 1), "5");
  EXPECT_EQ(file->Seek(-2, SeekOrigin::kEnd), 8);
  EXPECT_EQ(ReadString(*file, 5), "89");
}

TEST_P(FileResultsTest, SeekBeforeTheStartFailsAndKeepsThePosition) {
  auto file = Open("0123456789");
  ASSERT_EQ(file->Seek(4, SeekOrigin::kStart), 4);
  EXPECT_EQ(file->Seek(-5, SeekOrigin::kCurrent), -1);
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
  EXPECT_EQ(ReadString(*file, 10), std::string("ab\0\0\0z", 6));
}

TEST_P(FileResultsTest, ReadAfterWriteSeesTheNewBytes) {
  // A reader that has buffered the old bytes must not hand them out again.
  auto file = Open("0123456789");
  EXPECT_EQ(ReadString(*file, 2), "01");
  ASSERT_EQ(file->Seek(0, SeekOrigin::kStart), 0);
  EXPECT_EQ(file->Write("XYZ", 3), 3);
  EXPECT_EQ(ReadString(*file, 3), "345");
  ASSERT_EQ(file->Seek(0, SeekOrigin::kStart), 0);
  EXPECT_EQ(ReadString(*file, 10), "XYZ3456789");
}

TEST_P(FileResultsTest, TruncateCutsAndKeepsThePosition) {
  auto file = Open("0123456789");
  ASSERT_EQ(file->Seek(2, SeekOrigin::kStart), 2);
  EXPECT_TRUE(file->Truncate(4));
  EXPECT_EQ(ReadString(*file, 10), "23");
  EXPECT_EQ(file->Seek(0, SeekOrigin::kEnd), 4);
}

// ReadLine: what one call after another returns for a given text and limit.
struct LineCase {
  const char* name;
  std::string text;
  long max;
  std::vector<std::string> lines;  // the successive results, up to the end
};

class ReadLineTest : public testing::TestWithParam<std::tuple<Backing, LineCase>> {};

TEST_P(ReadLineTest, SplitsAsOnlyCrLfEndsALine) {
  const auto& [backing, c] = GetParam();
  auto file = backing.open(c.text);
  std::vector<std::string> lines;
  std::string buffer(static_cast<size_t>(c.max), '\0');
  for (long n; (n = file->ReadLine(buffer.data(), c.max)) > 0;) {
    ASSERT_LE(n, c.max);
    lines.emplace_back(buffer.data(), static_cast<size_t>(n));
  }
  EXPECT_EQ(lines, c.lines);
}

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
                         testing::Combine(testing::Values(Backing{"Disk", OnDisk},
                                                          Backing{"Memory", InMemory}),
                                          testing::ValuesIn(kLineCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

// The disk file reads ahead in blocks; a line end split across two blocks, or
// a line longer than a block, must come out as if read byte by byte.
TEST(PosixFileTest, LinesAcrossReadBlocksComeOutWhole) {
  constexpr size_t kBlock = 64 * 1024;
  for (size_t crAt : {kBlock - 2, kBlock - 1, kBlock, 2 * kBlock - 1}) {
    SCOPED_TRACE(crAt);
    const std::string text = std::string(crAt, 'a') + "\r\n" + "tail\r\n";
    auto disk = OnDisk(text);
    std::string line(3 * kBlock, '\0');
    long n = disk->ReadLine(line.data(), static_cast<long>(line.size()));
    EXPECT_EQ(n, static_cast<long>(crAt + 2));
    n = disk->ReadLine(line.data(), static_cast<long>(line.size()));
    EXPECT_EQ(std::string(line.data(), static_cast<size_t>(n)), "tail\r\n");
  }
}

TEST(PosixFileTest, ByteReadsAcrossReadBlocksMatchTheFile) {
  std::string text(200 * 1024, '\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7 % 251);
  auto file = OnDisk(text);
  std::string back;
  char byte;
  while (file->Read(&byte, 1) == 1) back += byte;
  EXPECT_EQ(back, text);
}

TEST(OpenFileTest, ModesKeepOrEmptyTheFile) {
  TempDir dir;
  const std::string path = dir.File("a");
  test::WriteText(path, "keep");
  {
    auto file = OpenFile(path, OpenMode::kWrite);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Write("K", 1), 1);  // at position 0, contents kept
  }
  EXPECT_EQ(test::ReadText(path), "Keep");
  {
    auto file = OpenFile(path, OpenMode::kRead);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Write("x", 1), -1);  // not open for writing
  }
  ASSERT_TRUE(OpenFile(path, OpenMode::kCreate));
  EXPECT_EQ(test::ReadText(path), "");
}

TEST(OpenFileTest, FailuresSayWhy) {
  TempDir dir;
  EXPECT_FALSE(OpenFile(dir.File("absent"), OpenMode::kRead));
  EXPECT_EQ(LastFileError(), "No such file or directory");
  EXPECT_FALSE(OpenFile(dir.File("absent"), OpenMode::kWrite));
  EXPECT_FALSE(OpenFile(dir.File("no/such/dir"), OpenMode::kCreate));
  EXPECT_FALSE(test::Exists(dir.File("absent")));
  // A directory is no file, for any mode.
  EXPECT_FALSE(OpenFile(dir.path(), OpenMode::kRead));
  EXPECT_EQ(LastFileError(), "Is a directory");
  EXPECT_FALSE(FileExists(dir.path()));
}

TEST(OpenFileTest, PathQueriesAndChanges) {
  TempDir dir;
  const std::string a = dir.File("a"), b = dir.File("b");
  test::WriteText(a, "12345");
  EXPECT_TRUE(FileExists(a));
  EXPECT_EQ(FileSize(a), 5);
  EXPECT_EQ(FileSize(b), -1);
  EXPECT_TRUE(RenameFile(a, b));
  EXPECT_FALSE(FileExists(a));
  EXPECT_EQ(test::ReadText(b), "12345");
  EXPECT_FALSE(RenameFile(a, b));
  EXPECT_EQ(test::ReadText(b), "12345");
  EXPECT_TRUE(RemoveFile(b));
  EXPECT_FALSE(RemoveFile(b));
  EXPECT_EQ(LastFileError(), "No such file or directory");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zeb
