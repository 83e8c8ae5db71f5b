/*
 * Tests which characters may begin a puzzle line and how text is cut into lines. The first part
 * builds the accepted one-byte and two-byte characters for each kind as plain tables, then
 * compares IsPuzzleLineChar with them over the whole range of bytes, so a character wrongly
 * accepted shows up as well as one wrongly refused. The second part writes text to a real file and
 * reads it back through ReadTextLine, checking where the pieces end when lines fit the buffer,
 * overflow it or lack a CR.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/posix_file_system.h"
#include "test_files.h"
#include "nukanuka/nukanuka_reader.h"
#include "text/text_line.h"
#include "zolmar/zolmar_reader.h"

namespace zeb {
namespace {

using Pair = std::pair<unsigned char, unsigned char>;

// The characters that may begin a line, as listed for each kind.
const std::string kSharedSingle = "*+-=|";
const std::string kZolmarSingle = "0123456789ABCDEFGHIabcdefghi ";
std::string NukaNukaSingle() {
  std::string s = "0123456789#+?. ";
  // The range runs from 'A' to '~' and so takes in the punctuation between and after the letters.
  // It includes '|', which the shared list has too; a duplicate does no harm to the lookup.
  for (int b = 0x41; b <= 0x7E; ++b) s += static_cast<char>(b);
  for (int b = 0xB1; b <= 0xCC; ++b) s += static_cast<char>(b);
  return s;
}

const std::set<Pair> kSharedDouble = {{0x81, 0x7B}, {0x81, 0x96}, {0x81, 0x62}, {0x86, 0xA4},
                                      {0x81, 0x61}, {0x81, 0x7C}, {0x81, 0x81}};

std::set<Pair> FullWidthDigitsAndSpace() {
  std::set<Pair> s = {{0x81, 0x40}};
  for (int t = 0x4F; t <= 0x58; ++t) s.insert({0x82, static_cast<unsigned char>(t)});
  return s;
}

std::set<Pair> ZolmarDouble() {
  std::set<Pair> s = FullWidthDigitsAndSpace();
  // Full-width A to I, then a to i in the next loop, matching the half-width letters of the
  // single-byte list.
  for (int t = 0x60; t <= 0x68; ++t) s.insert({0x82, static_cast<unsigned char>(t)});
  for (int t = 0x81; t <= 0x89; ++t) s.insert({0x82, static_cast<unsigned char>(t)});
  return s;
}

std::set<Pair> NukaNukaDouble() {
  std::set<Pair> s = FullWidthDigitsAndSpace();
  for (unsigned char t : {0xA1, 0xA3, 0xA0, 0x45}) s.insert({0x81, t});
  return s;
}

// The lead bytes of two-byte Shift-JIS characters. The gap from 0xA0 to 0xDF holds the half-width
// katakana, which are single bytes.
bool IsLead(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// One kind's rule with the characters it should accept. The rule is only pointed to, while the
// lists are copies.
struct KindCase {
  const LineStartRule* rule;
  std::string single;
  std::set<Pair> doubles;
};

class IsPuzzleLineCharTest : public testing::TestWithParam<int> {
 protected:
  static KindCase Kind(int type) {
    if (type == 1) return {&ZolmarLineStart(), kSharedSingle + kZolmarSingle, ZolmarDouble()};
    return {&NukaNukaLineStart(), kSharedSingle + NukaNukaSingle(), NukaNukaDouble()};
  }
};

TEST_P(IsPuzzleLineCharTest, AcceptsExactlyTheListedSingleBytes) {
  const KindCase kind = Kind(GetParam());
  for (int b = 0; b < 256; ++b) {
    // A lead byte cannot be judged without its trail byte, so these are left to the two-byte test.
    if (IsLead(b)) continue;
    const unsigned char p[] = {static_cast<unsigned char>(b), 'x'};
    // The cast matters for bytes above 0x7F, which the string holds as char, negative where char
    // is signed.
    const bool listed = kind.single.find(static_cast<char>(b)) != std::string::npos;
    EXPECT_EQ(IsPuzzleLineChar(*kind.rule, p), listed ? 1 : 0) << "byte " << std::hex << b;
  }
}

TEST_P(IsPuzzleLineCharTest, AcceptsExactlyTheListedDoubleByteCharacters) {
  const KindCase kind = Kind(GetParam());
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsLead(lead)) continue;
    // Tries trail values that no valid character has as well: 60 lead bytes with 256 trails each
    // make 15360 pairs.
    for (int trail = 0; trail < 256; ++trail) {
      const Pair pair{static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
      const unsigned char p[] = {pair.first, pair.second};
      const bool listed = kSharedDouble.count(pair) || kind.doubles.count(pair);
      // Asserts rather than expects, so the first wrong pair ends the test instead of thousands
      // being reported.
      ASSERT_EQ(IsPuzzleLineChar(*kind.rule, p), listed ? 1 : 0)
          << std::hex << lead << " " << trail;
    }
  }
}

// The instantiated suites get the prefix "Kinds/", which keeps them apart from the plain TEST
// cases below that use the same suite name.
INSTANTIATE_TEST_SUITE_P(Kinds, IsPuzzleLineCharTest, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Zolmar" : "NukaNuka"; });

// Checks both ends of the katakana range: 0xB1 and 0xCC are the first and last accepted, and 0xCD
// lies just past the end.
TEST(IsPuzzleLineCharTest, HalfWidthKatakanaOnlyForNukaNuka) {
  const unsigned char a[] = {0xB1, 0}, fu[] = {0xCC, 0}, he[] = {0xCD, 0};
  EXPECT_EQ(IsPuzzleLineChar(NukaNukaLineStart(), a), 1);
  EXPECT_EQ(IsPuzzleLineChar(NukaNukaLineStart(), fu), 1);
  EXPECT_EQ(IsPuzzleLineChar(NukaNukaLineStart(), he), 0);
  EXPECT_EQ(IsPuzzleLineChar(ZolmarLineStart(), a), 0);
  EXPECT_EQ(IsPuzzleLineChar(ZolmarLineStart(), fu), 0);
}

// An empty line begins no grid line of any kind, and a rule that takes
// nothing of its own still takes the shared ruled-line characters, and no more.
TEST(IsPuzzleLineCharTest, AnEmptyLineGivesZeroAndTheSharedCharactersNeedNoRule) {
  const unsigned char crlf[] = {'\r', '\n'}, digit[] = {'1', '\r'}, bar[] = {0x81, 0x62};
  for (const LineStartRule* rule : {&ZolmarLineStart(), &NukaNukaLineStart()})
    EXPECT_EQ(IsPuzzleLineChar(*rule, crlf), 0);
  // Both predicates refuse everything, so whatever is still accepted must come from the shared
  // characters. The digit is refused because digits belong to each kind's own rule.
  const LineStartRule none{[](unsigned char) { return false; }, [](unsigned char, unsigned char) { return false; }};
  EXPECT_EQ(IsPuzzleLineChar(none, digit), 0);
  EXPECT_EQ(IsPuzzleLineChar(none, bar), 1);
}

// ReadTextLine through the file on disk: long lines and LF-only text arrive
// as pieces of exactly the buffer size.
std::vector<std::string> ReadAllLines(const std::string& text) {
  // Declared before the file handle and so destroyed after it: the file is closed before its
  // directory is removed.
  test::TempDir dir;
  test::WriteText(dir.File("t.txt"), text);
  std::unique_ptr<File> file;
  EXPECT_TRUE(PosixFileSystem().Open(dir.File("t.txt"), OpenMode::kRead, &file).ok());
  std::vector<std::string> lines;
  char buffer[kLineBufferSize + 1];
  buffer[kLineBufferSize] = '#';  // a guard the reader must never touch
  // Each piece is built from the returned length, so line ends are kept and no terminator is
  // needed in the buffer.
  for (long n; (n = ReadTextLine(*file, buffer)) > 0;) lines.emplace_back(buffer, n);
  EXPECT_EQ(buffer[kLineBufferSize], '#');
  return lines;
}

TEST(ReadTextLineTest, LinesUpToTheBufferSizeComeWhole) {
  // 510 letters with CR and LF make 512 bytes, the longest line that still comes whole.
  const std::string full = std::string(510, 'a') + "\r\n";
  EXPECT_EQ(ReadAllLines(full + "b\r\n"), (std::vector<std::string>{full, "b\r\n"}));
}

TEST(ReadTextLineTest, LongerLinesComeInPieces) {
  // 511 bytes and CR fill the buffer; the LF that follows begins the next piece.
  const std::string text = std::string(511, 'a') + "\r\nb\r\n";
  EXPECT_EQ(ReadAllLines(text),
            (std::vector<std::string>{std::string(511, 'a') + "\r", "\nb\r\n"}));
}

TEST(ReadTextLineTest, LfOnlyTextIsReadIn512BytePieces) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "123456789\n";  // 2000 bytes
  const std::vector<std::string> lines = ReadAllLines(text);
  // Must hold before the pieces are indexed below. 2000 bytes give three full pieces of 512 and a
  // last one of 464.
  ASSERT_EQ(lines.size(), 4u);
  // A bare LF ends no piece, so the cuts fall inside lines: the second piece starts at offset 512,
  // on the '3' of a line.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i], text.substr(512 * i, 512));
  EXPECT_EQ(lines[3], text.substr(1536));
}

}  // namespace
}  // namespace zeb
