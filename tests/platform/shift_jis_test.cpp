#include <gtest/gtest.h>

#include "platform/shift_jis.h"

namespace zeb {
namespace {

TEST(LowerSingleByteLettersTest, LowersAsciiCapitalsOnly) {
  EXPECT_EQ(LowerSingleByteLetters("ABC.ZOL"), "abc.zol");
  EXPECT_EQ(LowerSingleByteLetters("a-z@[`{"), "a-z@[`{");
  // Half-width katakana are single bytes above "Z": untouched.
  EXPECT_EQ(LowerSingleByteLetters("\xB1\xB2Q"), "\xB1\xB2q");
}

TEST(LowerSingleByteLettersTest, LeavesTrailBytesOfDoubleByteCharactersWhole) {
  // "ア" is 83 41 and "Ｚ" 82 79: trail bytes that look like "A" and "y".
  EXPECT_EQ(LowerSingleByteLetters("\x83\x41" "B\x82\x60" "C"), "\x83\x41" "b\x82\x60" "c");
  EXPECT_EQ(LowerSingleByteLetters("\x83\x5A\x83\x5A"), "\x83\x5A\x83\x5A");  // "ゼゼ"
  // A lead byte at the very end has no trail byte to skip.
  EXPECT_EQ(LowerSingleByteLetters("A\x83"), "a\x83");
}

TEST(SjisToUtf8Test, ConvertsCodePage932) {
  // 問題番号, ｱ, ∥ and the code page's own "～" (81 60, U+FF5E).
  EXPECT_EQ(SjisToUtf8("\x96\xe2\x91\xe8\x94\xd4\x8d\x86"), "問題番号");
  EXPECT_EQ(SjisToUtf8("*ZOLMAR \xB1"), "*ZOLMAR ｱ");
  EXPECT_EQ(SjisToUtf8("\x81\x61\x81\x60"), "∥～");
}

TEST(SjisToUtf8Test, ReplacesBytesThatDoNotConvert) {
  EXPECT_EQ(SjisToUtf8("a\x80" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(SjisToUtf8("a\x83"), "a\xEF\xBF\xBD");  // a lead byte cut off
}

TEST(Utf8ToSjisTest, ConvertsBackAndReplacesWhatHasNoCode) {
  EXPECT_EQ(Utf8ToSjis("印刷中"), "\x88\xf3\x8d\xfc\x92\x86");
  EXPECT_EQ(Utf8ToSjis("a😀b"), "a?b");
  EXPECT_EQ(Utf8ToSjis("a\xFF" "b"), "a?b");
  const std::string sjis = "\x82\x60\x81\x40\x82\x4f\x81\xa1";  // Ａ　０■
  EXPECT_EQ(Utf8ToSjis(SjisToUtf8(sjis)), sjis);
}

}  // namespace
}  // namespace zeb
