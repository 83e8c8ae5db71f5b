// The preview lines: the sample problems as the writers lay them out, checked
// against the examples users see in the dialog and against the text files that
// the same writers produce.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nukanuka/nukanuka_text_flags.h"
#include "nukanuka/nukanuka_writer.h"
#include "platform/file.h"
#include "kinds/kinds.h"
#include "platform/shift_jis.h"
#include "preview/preview_lines.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_text_flags.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {
namespace {

constexpr unsigned Z_HAN = ZOLTEXT_HANKAKU, Z_KEI = ZOLTEXT_KEISEN, Z_KUU = ZOLTEXT_KUUHAKU,
                   Z_ZERO = ZOLTEXT_ZERO, Z_MON = ZOLTEXT_MONDAI, Z_SUU = ZOLTEXT_SUUJI;
constexpr unsigned N_HAN = NUKTEXT_HANKAKU, N_KEI = NUKTEXT_KEISEN, N_KUU = NUKTEXT_KUUHAKU,
                   N_MON = NUKTEXT_MONDAI, N_KABE = NUKTEXT_KABE;

// Expected lines are written as they read on screen (UTF-8) and compared as the
// Shift-JIS bytes that the writers produce.
std::vector<std::string> ToSjis(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(Utf8ToSjis(line));
  return lines;
}

std::vector<std::string> AsVector(const PreviewText& text) {
  return std::vector<std::string>(text.begin(), text.end());
}

struct Example {
  const char* name;
  PuzzleKind kind;
  unsigned bits;
  std::vector<std::string> lines;  // all 13, UTF-8
};

const std::string ZOL_HAN_RULE = "+－+－+－+－+－+－+－+－+－+";
const std::string ZOL_THICK = "＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋＝＋";
const std::string ZOL_THIN = "＋－＋－＋－＋－＋－＋－＋－＋－＋－＋";
const std::string NUK_HAN_RULE = " - - - - - - - - - - ";
const std::string NUK_FULL_RULE = "＋－＋－＋－＋－＋－＋－＋－＋－＋－＋－＋";

const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = {
      {"ZolmarDefaults", kKindZolmar, Z_HAN,
       {"312504786", "970068320", "865723914", "683472159", "129385647", "407010832",
        "206851473", "530040290", "741239508", "", "", "", ""}},
      {"ZolmarHalfRuledSpaceZeroDistinct", kKindZolmar, Z_HAN | Z_KEI | Z_KUU | Z_ZERO | Z_SUU,
       {ZOL_HAN_RULE, "|03|0A|02|05|  |04|07|0H|06|", ZOL_HAN_RULE,
        "|0I|07|  |  |06|0H|0C|02|  |", ZOL_HAN_RULE, "|08|0f|05|07|0B|03|09|0a|04|",
        ZOL_HAN_RULE, "|06|0H|03|0D|07|0B|01|0E|09|", ZOL_HAN_RULE,
        "|0A|02|0I|03|0h|05|0f|04|0G|", ZOL_HAN_RULE, "|04|  |07|  |01|  |08|0c|02|",
        ZOL_HAN_RULE}},
      {"ZolmarFullRuledDistinct", kKindZolmar, Z_KEI | Z_SUU,
       {ZOL_THICK, "∥３｜Ａ｜２∥５｜０｜４∥７｜Ｈ｜６∥", ZOL_THIN,
        "∥Ｉ｜７｜０∥０｜６｜Ｈ∥Ｃ｜２｜０∥", ZOL_THIN,
        "∥８｜ｆ｜５∥７｜Ｂ｜３∥９｜ａ｜４∥", ZOL_THICK,
        "∥６｜Ｈ｜３∥Ｄ｜７｜Ｂ∥１｜Ｅ｜９∥", ZOL_THIN,
        "∥Ａ｜２｜Ｉ∥３｜ｈ｜５∥ｆ｜４｜Ｇ∥", ZOL_THIN,
        "∥４｜０｜７∥０｜１｜０∥８｜ｃ｜２∥", ZOL_THICK}},
      {"ZolmarFullSpaceProblemOnly", kKindZolmar, Z_KUU | Z_MON,
       {"３　２５　４７　６", "　７　　６　　２　", "８　５７　３９　４", "６　３　７　１　９",
        "　２　３　５　４　", "４　７　１　８　２", "２　６８　１４　３", "　３　　４　　９　",
        "７　１２　９５　８", "", "", "", ""}},
      // Every row with its non-given digits told apart, so that each cell of the
      // sample shows its kind (the rows 7 to 9 appear in no ruled example).
      {"ZolmarHalfSpaceDistinct", kKindZolmar, Z_HAN | Z_KUU | Z_SUU,
       {"3A25 47H6", "I7  6HC2 ", "8f57B39a4", "6H3D7B1E9", "A2I3h5f4G", "4 7 1 8c2",
        "2 68E14G3", "E3  4 B9 ", "7d12c95 8", "", "", "", ""}},
      {"NukaNukaDefaults", kKindNukaNuka, N_HAN | N_KABE,
       {"#1######20", "##..#00###", "1#3#40#20#", "##+#+#+###", "1#3.0#.2#1", "0000000000",
        "", "", "", "", "", "", ""}},
      {"NukaNukaHalfRuledSpaceWallsAsZero", kKindNukaNuka, N_HAN | N_KEI | N_KUU,
       {NUK_HAN_RULE, "|0|1|0|0|0|0|0|0|2| |", NUK_HAN_RULE, "|0|0|0|0|0| | |0|0|0|",
        NUK_HAN_RULE, "|1|0|3|0|4| |0|2| |0|", NUK_HAN_RULE, "|0|0|0|0|0|0|0|0|0|0|",
        NUK_HAN_RULE, "|1|0|3|0| |0|0|2|0|1|", NUK_HAN_RULE, "| | | | | | | | | | |",
        NUK_HAN_RULE}},
      {"NukaNukaFullRuledSpaceMarks", kKindNukaNuka, N_KEI | N_KUU | N_KABE,
       {NUK_FULL_RULE, "｜■｜１｜■｜■｜■｜■｜■｜■｜２｜　｜", NUK_FULL_RULE,
        "｜■｜■｜・｜・｜■｜　｜　｜■｜■｜■｜", NUK_FULL_RULE,
        "｜１｜■｜３｜■｜４｜　｜■｜２｜　｜■｜", NUK_FULL_RULE,
        "｜■｜■｜▲｜■｜▲｜■｜▲｜■｜■｜■｜", NUK_FULL_RULE,
        "｜１｜■｜３｜・｜　｜■｜・｜２｜■｜１｜", NUK_FULL_RULE,
        "｜　｜　｜　｜　｜　｜　｜　｜　｜　｜　｜", NUK_FULL_RULE}},
      {"NukaNukaFullSpaceProblemOnly", kKindNukaNuka, N_KUU | N_MON,
       {"　１　　　　　　２　", "　　　　　　　　　　", "１　３　４　　２　　",
        "　　　　　　　　　　", "１　３　　　　２　１", "　　　　　　　　　　", "", "", "", "",
        "", "", ""}},
      // Walls and dots as zeros read like blanks as zeros: the same as problem only.
      {"NukaNukaHalfWallsAsZero", kKindNukaNuka, N_HAN,
       {"0100000020", "0000000000", "1030400200", "0000000000", "1030000201", "0000000000",
        "", "", "", "", "", "", ""}},
      {"NukaNukaHalfProblemOnly", kKindNukaNuka, N_HAN | N_MON,
       {"0100000020", "0000000000", "1030400200", "0000000000", "1030000201", "0000000000",
        "", "", "", "", "", "", ""}},
  };
  return examples;
}

class PreviewExample : public ::testing::TestWithParam<Example> {};

TEST_P(PreviewExample, ReadsLineForLine) {
  const Example& example = GetParam();
  ASSERT_EQ(example.lines.size(), static_cast<size_t>(kPreviewLineCount));
  EXPECT_EQ(AsVector(PreviewLines(DescriptionOf(example.kind), example.bits)), ToSjis(example.lines));
}

INSTANTIATE_TEST_SUITE_P(Dialog, PreviewExample, ::testing::ValuesIn(Examples()),
                         [](const auto& info) { return std::string(info.param.name); });

// What a conversion writes for the sample to a text file: the grid lines after
// the empty line and the header, checked to be there.
std::vector<std::string> TextFileGridLines(PuzzleKind kind, unsigned bits) {
  MemoryFile collection(DescriptionOf(kind).sampleCollection());
  MemoryFile text;
  FileTextSink sink(text);
  if (kind == kKindZolmar) {
    WriteZolmarSlot(sink, collection, 0, bits);
  } else {
    WriteNukaNukaSlot(sink, collection, 0, bits);
  }
  const std::string bytes(text.bytes().begin(), text.bytes().end());
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text does not end with CR LF";
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  // "*ZOLMAR 問題番号001" and "*ぬかぬか 問題番号001"
  const std::string header = kind == kKindZolmar
                                 ? "*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001"
                                 : "*\x82\xca\x82\xa9\x82\xca\x82\xa9 \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001";
  if (lines.size() < 2 || lines[0] != "" || lines[1] != header) {
    ADD_FAILURE() << "no empty line and header before the grid";
    return {};
  }
  return std::vector<std::string>(lines.begin() + 2, lines.end());
}

struct Combination {
  PuzzleKind kind;
  unsigned bits;
};

std::vector<Combination> AllCombinations() {
  std::vector<Combination> all;
  for (unsigned bits = 0; bits < 64; ++bits) all.push_back({kKindZolmar, bits});
  for (unsigned bits = 0; bits < 32; ++bits) all.push_back({kKindNukaNuka, bits});
  return all;
}

class EveryCombination : public ::testing::TestWithParam<Combination> {};

// Each of the 96 option states shows what a text file would get, cut to 13
// lines, and fills every field: the ones past the grid with the empty text.
TEST_P(EveryCombination, ShowsTheTextFileGridInAll13Fields) {
  const auto [kind, bits] = GetParam();
  const bool ruled = bits & (kind == kKindZolmar ? Z_KEI : N_KEI);
  const size_t gridLines = kind == kKindZolmar ? (ruled ? 19 : 9) : (ruled ? 13 : 6);

  std::vector<std::string> expected = TextFileGridLines(kind, bits);
  ASSERT_EQ(expected.size(), gridLines);
  expected.resize(kPreviewLineCount);

  const PreviewText preview = PreviewLines(DescriptionOf(kind), bits);
  EXPECT_EQ(AsVector(preview), expected);
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(preview[k].empty(), k >= gridLines) << "field " << 151 + k;
  }
}

INSTANTIATE_TEST_SUITE_P(Options, EveryCombination, ::testing::ValuesIn(AllCombinations()),
                         [](const auto& info) {
                           return std::string(info.param.kind == kKindZolmar ? "Zolmar"
                                                                             : "NukaNuka") +
                                  "Bits" + std::to_string(info.param.bits);
                         });

// Options the writer ignores in some states leave the preview as it is, so the
// dialog may grey their pair in either state.
TEST(PreviewLines, OptionsTheWriterIgnoresChangeNothing) {
  struct Ignored {
    PuzzleKind kind;
    unsigned bit;
    unsigned whenSet;    // the ignoring state needs these bits set...
    unsigned whenClear;  // ...and these clear
    unsigned bitCount;
  };
  const Ignored cases[] = {
      {kKindZolmar, Z_ZERO, 0, Z_HAN, 6},   // '0' insertion in the full-width layout
      {kKindZolmar, Z_SUU, Z_MON, 0, 6},    // digit distinction with problem only
      {kKindNukaNuka, N_KABE, N_MON, 0, 5}, // wall and dot marks with problem only
  };
  for (const Ignored& c : cases) {
    for (unsigned bits = 0; bits < (1u << c.bitCount); ++bits) {
      if ((bits & c.whenSet) != c.whenSet || (bits & c.whenClear) != 0) continue;
      SCOPED_TRACE("kind " + std::to_string(c.kind) + " bits " + std::to_string(bits));
      EXPECT_EQ(PreviewLines(DescriptionOf(c.kind), bits),
                PreviewLines(DescriptionOf(c.kind), bits ^ c.bit));
    }
  }
}

TEST(PreviewLines, AnyKindButZolmarShowsTheNukaNukaSample) {
  for (unsigned bits = 0; bits < 32; ++bits) {
    const PreviewText nukanuka = PreviewLines(DescriptionOf(kKindNukaNuka), bits);
    EXPECT_EQ(PreviewLines(DescriptionOf(kKindNeither), bits), nukanuka);
    EXPECT_EQ(PreviewLines(DescriptionOf(static_cast<PuzzleKind>(7)), bits), nukanuka);
  }
}

}  // namespace
}  // namespace zeb
