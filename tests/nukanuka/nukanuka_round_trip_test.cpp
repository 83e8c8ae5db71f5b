// Collections written as text in every combination of the output options and
// read back, with and without ruled-line recognition, give back their cells
// except where the written characters cannot tell them apart.

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "nukanuka/nukanuka_runs.h"
#include "nukanuka/nukanuka_text_flags.h"
#include "nukanuka_test_files.h"
#include "test_context.h"

namespace zeb {
namespace {

using test::Bytes;
using test::Problem;

// One value of every class the writer tells apart.
std::uint8_t RandomCell(std::mt19937& random, bool withNumbers) {
  static constexpr std::uint8_t kSingle[] = {0, 100, 150, 200, 250, 255};
  std::uniform_int_distribution<int> pick(0, withNumbers ? 8 : 6);
  const int kind = pick(random);
  if (kind < 6) return kSingle[kind];
  if (kind == 6) return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 9)(random));
  if (kind == 7)
    return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(10, 71)(random));
  return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(72, 99)(random));
}

// 50 slots: problems of widths 1 to 100, empty slots between them, a record
// without cells, and one of 255 rows.
std::vector<NukaNukaProblem> RandomCollection(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<NukaNukaProblem> slots;
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    if (slot % 5 == 3) {
      slots.push_back(Problem(0, 0, {}, 0));
      continue;
    }
    if (slot == 7) {
      slots.push_back(Problem(0, 3, {}));
      continue;
    }
    const int width = slot == 0   ? 1
                      : slot == 1 ? 100
                                  : std::uniform_int_distribution<int>(1, 100)(random);
    const int height = slot == 2 ? 255 : std::uniform_int_distribution<int>(1, 6)(random);
    Bytes cells(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // A full-width row of numbers 10 to 99 alone holds no full-width
      // character; as a problem's first row it would be read half-width.
      cells[i] = RandomCell(random, i != 0);
    }
    slots.push_back(Problem(width, height, cells));
  }
  return slots;
}

// What the reader makes of a cell written with `flags`; nothing for a cell
// that is lost.
std::optional<std::uint8_t> ReadBackCell(std::uint8_t value, NukaNukaTextFlags flags,
                                         bool recognise) {
  switch (value) {
    case NUK_CELL_EMPTY:
    case NUK_CELL_EMPTY2:
      return 0;
    case NUK_CELL_WALL:
    case NUK_CELL_WALL2:
    case NUK_CELL_DOT:
    case NUK_CELL_DOT2:
      if ((flags & NUKTEXT_MONDAI) || !(flags & NUKTEXT_KABE)) return 0;
      return value == NUK_CELL_DOT2 ? NUK_CELL_DOT : value;
    default:
      // A half-width 69 is "|", which recognition takes for a separator.
      if (value == 69 && (flags & NUKTEXT_HANKAKU) && recognise) return std::nullopt;
      return value;
  }
}

// The records the reader should store for the text of `slots`.
Bytes ExpectedCollection(const std::vector<NukaNukaProblem>& slots, NukaNukaTextFlags flags,
                         bool recognise) {
  const bool separatorsAreCells =
      (flags & NUKTEXT_HANKAKU) && (flags & NUKTEXT_KEISEN) && !recognise;
  std::vector<NukaNukaProblem> expected;
  for (const NukaNukaProblem& slot : slots) {
    if (slot.presence == 0 || slot.width == 0 || slot.height == 0) continue;
    NukaNukaProblem problem = Problem(0, 0, {});
    for (int r = 0; r < slot.height; ++r) {
      Bytes row;
      if (separatorsAreCells) row.push_back(69);
      for (int c = 0; c < slot.width; ++c) {
        if (auto cell = ReadBackCell(slot.cells[r * slot.width + c], flags, recognise))
          row.push_back(*cell);
        if (separatorsAreCells) row.push_back(69);
      }
      if (row.size() > 100) row.resize(100);
      if (row.empty()) continue;
      if (problem.width == 0) problem.width = static_cast<std::uint8_t>(row.size());
      row.resize(problem.width, 0);
      problem.cells.insert(problem.cells.end(), row.begin(), row.end());
      ++problem.height;
    }
    if (problem.height > 0) expected.push_back(problem);
  }
  return test::Version2Collection(expected);
}

TEST(NukaNukaRoundTrip, EveryFlagCombinationReadsBackThePredictedCells) {
  test::TestContext user;
  const std::vector<NukaNukaProblem> slots = RandomCollection(20240601);
  for (NukaNukaTextFlags flags = 0; flags < 32; ++flags) {
    for (bool recognise : {false, true}) {
      SCOPED_TRACE("flags " + std::to_string(flags) + (recognise ? ", recognising rules" : ""));
      test::TempDir dir;
      const std::string settings = dir.File("zebconv.ini");
      const std::string source = dir.File("source.nuk");
      const std::string text = dir.File("problems.txt");
      const std::string result = dir.File("result.nuk");
      auto on = [](bool set) { return std::string(set ? "1" : "0"); };
      test::WriteSettings(
          settings,
          {"[NukaNukaTextOut]", "Hankaku=" + on(flags & NUKTEXT_HANKAKU),
           "Keisen=" + on(flags & NUKTEXT_KEISEN), "Kuuhaku=" + on(flags & NUKTEXT_KUUHAKU),
           "Mondai=" + on(flags & NUKTEXT_MONDAI), "Kabe=" + on(flags & NUKTEXT_KABE),
           "[NukaNukaTextIn]", "Keisen=" + on(recognise)});
      test::WriteBytes(source, test::Version2Collection(slots));

      const RunResult written = NukaNukaToText(user, settings, source, text);
      ASSERT_TRUE(written.ok()) << DescribeRunResult(written);
      EXPECT_EQ(written.problems, 39);
      const RunResult read = TextToNukaNuka(user, settings, result, text);
      ASSERT_TRUE(read.ok()) << DescribeRunResult(read);

      const Bytes expected = ExpectedCollection(slots, flags, recognise);
      const Bytes actual = test::ReadBytes(result);
      ASSERT_EQ(test::ParseVersion2(actual).size(), 50u);
      EXPECT_EQ(read.problems,
                static_cast<int>(test::PresentRecords(test::ParseVersion2(expected)).size()));
      EXPECT_EQ(test::ParseVersion2(actual), test::ParseVersion2(expected));
      EXPECT_EQ(actual, expected);
    }
  }
}

}  // namespace
}  // namespace zeb
