// The settings INI: what a read gives, and what a write leaves in the file,
// byte for byte.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "every_fault.h"
#include "platform/ini_file.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::TempDir;

// Two tables drive the tests: one gives file contents and the number a lookup must yield, the
// other a file before and after a write. Each case gets its own directory and goes through the
// real functions, GetPrivateProfileInt and WritePrivateProfileString. The write test also reads
// its value back, so the two functions must agree on where a key is. The last test makes the write
// fail at one step after another and expects the old file each time.
struct ReadCase {
  const char* name;
  std::string contents;
  const char* section;
  const char* key;
  int expected;  // with the default 7
};

class IniReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, GivesTheValueOrTheDefault) {
  const ReadCase& c = GetParam();
  TempDir dir;
  test::WriteText(dir.File("z.ini"), c.contents);
  // No case has 7 as a value in its file, so a result of 7 can only be the default.
  EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, 7, dir.File("z.ini")), c.expected);
}

// Longer than the 64 KiB pieces in which the file is read, so a line of this length always spans
// more than one. It must stay above the tables, which use it while they are being initialized.
const std::string kLongLine(100000, 'x');

// A key that is there but holds no number reads as 0; the default is only for a key that is not
// found. A number too large for an int stops at 2147483647. In CrLfSplitBetweenPieces the 65535
// letters put the CR on the last byte of the first piece and the LF on the first of the second. In
// LoneCrIsPartOfTheLine the CR ends no line, so "k=1" never becomes a line of its own.
const ReadCase kReadCases[] = {
    {"Value", "[S]\r\nk=1\r\n", "S", "k", 1},
    {"TwoCountsAsItself", "[S]\r\nk=2\r\n", "S", "k", 2},
    {"LetterReadsZero", "[S]\r\nk=x\r\n", "S", "k", 0},
    {"EmptyReadsZero", "[S]\r\nk=\r\n", "S", "k", 0},
    {"NegativeReadsZero", "[S]\r\nk=-1\r\n", "S", "k", 0},
    {"LeadingNumberCounts", "[S]\r\nk=12ab\r\n", "S", "k", 12},
    {"BlanksIgnored", "[ S ]\r\n\t k \t=  1 \t\r\n", "S", "k", 1},
    {"HugeNumberSaturates", "[S]\r\nk=99999999999999999999\r\n", "S", "k", 2147483647},
    {"SectionAndKeyIgnoreCase", "[zolmartextout]\r\nHANKAKU=0\r\n", "ZolmarTextOut", "Hankaku", 0},
    {"MissingSection", "[T]\r\nk=1\r\n", "S", "k", 7},
    {"MissingKey", "[S]\r\nother=1\r\n", "S", "k", 7},
    {"KeyOfAnotherSection", "[S]\r\na=1\r\n[T]\r\nk=1\r\n", "S", "k", 7},
    {"KeyBeforeAnySection", "k=1\r\n[S]\r\n", "S", "k", 7},
    {"FirstOfTwoKeysWins", "[S]\r\nk=0\r\nk=1\r\n", "S", "k", 0},
    {"CommentIsNoKey", "[S]\r\n;k=0\r\n", "S", "k", 7},
    {"LineWithoutEqualsIsNoKey", "[S]\r\nk\r\n", "S", "k", 7},
    {"LfLineEnds", "[S]\nk=1\n", "S", "k", 1},
    {"UnendedLastLine", "[S]\r\nk=1", "S", "k", 1},
    {"PrefixOfAKeyIsNotTheKey", "[S]\r\nkk=1\r\n", "S", "k", 7},
    {"LongLinesAround", kLongLine + "\r\n[S]\r\n" + kLongLine + "\r\nk=1\r\n" + kLongLine, "S", "k",
     1},
    {"ShiftJisCommentsAround", "; \x90\xdd\x92\xe8\r\n[S]\r\nk=1\r\n", "S", "k", 1},  // 設定
    // The file is read in pieces of 64 KiB: a CR LF split between two.
    {"CrLfSplitBetweenPieces", std::string(65535, 'x') + "\r\n[S]\r\nk=1\r\n", "S", "k", 1},
    {"LoneCrIsPartOfTheLine", "[S]\rk=1\r\n", "S", "k", 7},
    {"CrBeforeTheEndIsNoText", "[S]\r\nk=1\r", "S", "k", 1},
    {"SectionNameLongerThanAnyIsStillASection", "[S]\r\n[" + kLongLine + "]\r\nk=1\r\n", "S", "k", 7},
    {"KeyAfterLongBlanks", "[S]\r\n" + std::string(10000, ' ') + "k=1\r\n", "S", "k", 1},
    {"ValueAfterLongBlanks", "[S]\r\nk=" + std::string(10000, ' ') + "1\r\n", "S", "k", 1},
    {"ManyBlankLinesAround", std::string(100000, '\n') + "[S]\r\n \t\r\n\r\n\r\nk=1", "S", "k", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniReadTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither a missing file nor a directory in its place is an error to the caller: both look like a
// key that is not there.
TEST(IniReadTest, MissingFileGivesTheDefault) {
  TempDir dir;
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, dir.File("none.ini")), 7);
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, dir.path()), 7);  // a directory is no file
}

// An absent file and an empty one are separate starting points, hence the optional: nullopt writes
// nothing beforehand, while "" creates a file of no bytes.
struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // nullopt: no file
  const char* section;
  const char* key;
  std::string after;  // writing "1"
};

class IniWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyWhatItMust) {
  const WriteCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File("z.ini");
  if (c.before) test::WriteText(path, *c.before);
  EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, "1", path));
  EXPECT_EQ(test::ReadText(path), c.after);
  EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, 7, path), 1);
  // The write may not leave a temporary or a backup beside the file.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"z.ini"});
}

// An existing key has just its value replaced, along with the blanks after it: " KEY = 0 " becomes
// " KEY = 1". A new key goes after the last line of its section that is not blank, so the blank
// lines before the next section stay where they are. A new section goes to the end, set off by one
// blank line unless one is there or the file was empty. Added lines take the first line end found
// in the file: in TheFirstLineEndDecides that is a lone LF, although CR LF follows.
const WriteCase kWriteCases[] = {
    {"CreatesTheFile", std::nullopt, "S", "k", "[S]\r\nk=1\r\n"},
    {"FillsAnEmptyFile", "", "S", "k", "[S]\r\nk=1\r\n"},
    {"ReplacesTheValueOnly", "[S]\r\na=0\r\nk=0\r\nb=0\r\n", "S", "k", "[S]\r\na=0\r\nk=1\r\nb=0\r\n"},
    {"KeepsTheKeyAsSpelt", "[s]\r\n KEY = 0 \r\n", "S", "key", "[s]\r\n KEY = 1\r\n"},
    {"KeepsTheLineEndOfTheLine", "[S]\r\nk=0\na=0\r\n", "S", "k", "[S]\r\nk=1\na=0\r\n"},
    {"AddsTheKeyAfterTheLastOfItsSection", "[S]\r\na=0\r\n\r\n[T]\r\nb=0\r\n", "S", "k",
     "[S]\r\na=0\r\nk=1\r\n\r\n[T]\r\nb=0\r\n"},
    {"AddsTheKeyToALastSection", "[S]\r\na=0\r\n", "S", "k", "[S]\r\na=0\r\nk=1\r\n"},
    {"EndsAnUnendedLineFirst", "[S]\r\na=0", "S", "k", "[S]\r\na=0\r\nk=1\r\n"},
    {"AppendsANewSectionAfterABlankLine", "[T]\r\nb=0\r\n", "S", "k",
     "[T]\r\nb=0\r\n\r\n[S]\r\nk=1\r\n"},
    {"NoSecondBlankLineBeforeANewSection", "[T]\r\nb=0\r\n\r\n", "S", "k",
     "[T]\r\nb=0\r\n\r\n[S]\r\nk=1\r\n"},
    {"NewSectionAfterAnUnendedLine", "[T]\r\nb=0", "S", "k", "[T]\r\nb=0\r\n\r\n[S]\r\nk=1\r\n"},
    {"FollowsLfLineEnds", "[T]\nb=0\n", "S", "k", "[T]\nb=0\n\n[S]\nk=1\n"},
    {"UpdatesTheFirstOfTwoKeys", "[S]\r\nk=0\r\nk=0\r\n", "S", "k", "[S]\r\nk=1\r\nk=0\r\n"},
    {"KeepsCommentsAndForeignBytes", "; \x90\xdd\x92\xe8  \r\n[S]\r\n;note\r\nk=0\r\n\r\n", "S", "k",
     "; \x90\xdd\x92\xe8  \r\n[S]\r\n;note\r\nk=1\r\n\r\n"},
    {"SectionMatchIgnoresCase", "[system]\r\nsame=0\r\n", "System", "Same", "[system]\r\nsame=1\r\n"},
    {"LongLinesSurvive", "[S]\r\nx=" + kLongLine + "\r\n", "S", "k",
     "[S]\r\nx=" + kLongLine + "\r\nk=1\r\n"},
    {"ReplacesAValueAfterLongBlanks", "[S]\r\nk=" + std::string(10000, ' ') + "0\r\n", "S", "k",
     "[S]\r\nk=" + std::string(10000, ' ') + "1\r\n"},
    {"ReplacesALongValue", "[S]\r\nk=" + kLongLine + "\r\na=0\r\n", "S", "k", "[S]\r\nk=1\r\na=0\r\n"},
    {"BlankLinesOnlyGetTheSectionAfterThem", "\r\n \r\n\r\n", "S", "k", "\r\n \r\n\r\n[S]\r\nk=1\r\n"},
    {"TheFirstLineEndDecides", "\n\r\n[T]\r\n", "S", "k", "\n\r\n[T]\r\n\n[S]\nk=1\n"},
    {"KeyInASectionAfterBlankLines", "[S]\r\na=0\r\n\r\n \r\n", "S", "k", "[S]\r\na=0\r\nk=1\r\n\r\n \r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniWriteTest, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniWriteTest, FailsInAMissingDirectory) {
  TempDir dir;
  // The write does not create the directory; it reports false.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", dir.File("none/z.ini")));
}

TEST(IniWriteTest, EveryFailureLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string path = dir.File("z.ini");
  // The key is already there with another value, so a write that got through even in part would
  // change these bytes.
  const std::string before = "[S]\r\na=0\r\nk=0\r\n";
  test::ForEveryFault([&] { test::WriteText(path, before); },
                      [&] { return WritePrivateProfileString("S", "k", "1", path); },
                      [&](bool succeeded) {
                        // A true result would tell the caller that the setting was saved although
                        // a step had failed.
                        EXPECT_FALSE(succeeded);
                        EXPECT_EQ(test::ReadText(path), before);
                        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"z.ini"});
                      });
}

}  // namespace
}  // namespace zeb
