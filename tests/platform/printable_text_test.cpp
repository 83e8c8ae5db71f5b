// Names on the terminal: control characters and broken UTF-8 are escaped,
// everything else is left as it is.

#include <gtest/gtest.h>

#include <string>

#include "platform/printable_text.h"

namespace zeb {
namespace {

// The name becomes the suffix of the test's name, so it must be unique and may hold no spaces or
// punctuation.
struct Case {
  const char* name;
  std::string text;
  std::string printed;
};

// Escaping goes byte by byte, as \x and two capital hex digits: C2 9B is valid UTF-8 but encodes
// the control U+009B and turns into \xC2\x9B, while C2 A0, U+00A0, stays. Some literals are split
// because a hex escape takes in every hex digit that follows, as it would the 3 and 1 of "31m".
const Case kCases[] = {
    {"PlainNameStays", "collection-01.zol", "collection-01.zol"},
    {"JapaneseStays", "\xe5\x95\x8f\xe9\xa1\x8c.zol", "\xe5\x95\x8f\xe9\xa1\x8c.zol"},  // 問題
    {"EscapeSequence", "a\x1b[2Jb.zol", "a\\x1B[2Jb.zol"},
    {"LineFeedAndCarriageReturn", "a\nb\rc", "a\\x0Ab\\x0Dc"},
    {"TabAndBell", "a\tb\a", "a\\x09b\\x07"},
    {"Delete", "a\x7f", "a\\x7F"},
    {"C1ControlInUtf8", "a\xc2\x9b" "31m", "a\\xC2\\x9B31m"},
    {"NoBreakSpaceStays", "a\xc2\xa0" "b", "a\xc2\xa0" "b"},
    {"ShiftJisBytes", "\x96\xe2\x91\xe8", "\\x96\\xE2\\x91\\xE8"},
    {"CutSequence", "a\xe5\x95", "a\\xE5\\x95"},
    {"OverlongSlash", "\xc0\xaf", "\\xC0\\xAF"},
    {"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
    {"FourByteStays", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    {"Empty", "", ""},
};

class PrintableTextTest : public testing::TestWithParam<Case> {};

TEST_P(PrintableTextTest, EscapesWhatATerminalWouldObey) {
  EXPECT_EQ(PrintableText(GetParam().text), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintableTextTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeb
