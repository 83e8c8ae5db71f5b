// Text written in every combination of the output options reads back into the
// cells that the written characters tell apart.

#include <gtest/gtest.h>

#include <random>

#include "text/text_sink.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_writer.h"
#include "zolmar_test_files.h"

namespace zeb {
namespace {

// A collection of 100 slots, about a third empty, with every cell value the
// system produces and statuses other than 7.
std::vector<test::Slot> RandomSlots(std::mt19937& random) {
  static constexpr std::uint8_t kValues[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14,
                                             15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  static constexpr std::uint16_t kStatuses[] = {7, 0, 1, 3, 0x1234};
  std::uniform_int_distribution<int> value(0, std::size(kValues) - 1);
  std::uniform_int_distribution<int> status(0, std::size(kStatuses) - 1);
  std::bernoulli_distribution empty(1.0 / 3);
  std::vector<test::Slot> slots(kZolmarSlots);
  for (test::Slot& slot : slots) {
    if (empty(random)) continue;
    ZolmarProblem problem;
    problem.status = kStatuses[status(random)];
    for (std::uint8_t& cell : problem.cells) cell = kValues[value(random)];
    slot = problem;
  }
  return slots;
}

// What a cell comes back as: a digit written without SUUJI comes back as a
// given digit, a cell written blank comes back empty.
std::uint8_t AfterTheTrip(std::uint8_t value, ZolmarTextFlags flags) {
  if (value <= 9) return value;
  if (flags & ZOLTEXT_MONDAI) return 0;
  if (flags & ZOLTEXT_SUUJI) return value;
  return value % 10;
}

std::vector<ZolmarProblem> Expected(const std::vector<test::Slot>& slots, ZolmarTextFlags flags) {
  std::vector<ZolmarProblem> problems;
  for (const test::Slot& slot : slots) {
    if (!slot) continue;
    ZolmarProblem problem;
    problem.status = ZOL_STATUS_FROM_TEXT;
    for (int i = 0; i < kZolmarCells; ++i) problem.cells[i] = AfterTheTrip(slot->cells[i], flags);
    problems.push_back(problem);
  }
  return problems;
}

TEST(ZolmarRoundTrip, EveryFlagCombinationReadsBack) {
  std::mt19937 random(20240611);
  for (ZolmarTextFlags flags = 0; flags < 64; ++flags) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << flags);
    const std::vector<test::Slot> slots = RandomSlots(random);
    MemoryFile collection(test::Version2Collection(slots));
    MemoryFile text;
    char crLf[2];
    WriteCrLf(&text, crLf);
    FileTextSink sink(text);
    for (int slot = 0; slot < kZolmarSlots; ++slot) WriteZolmarSlot(sink, collection, slot, flags);

    const bool zeroOption = (flags & ZOLTEXT_HANKAKU) && (flags & ZOLTEXT_ZERO);
    MemoryFile readBack(test::Bytes(kZolmarHeader.begin(), kZolmarHeader.end()));
    readBack.Seek(0, SeekOrigin::kEnd);
    text.Seek(0, SeekOrigin::kStart);
    const TextReadResult result = ReadZolmarText(readBack, text, zeroOption);

    const std::vector<ZolmarProblem> expected = Expected(slots, flags);
    EXPECT_EQ(result.problems, static_cast<int>(expected.size()));
    std::vector<test::Slot> wanted(expected.begin(), expected.end());
    wanted.resize(kZolmarSlots);  // consecutive slots, then empty ones
    EXPECT_EQ(readBack.bytes(), test::Version2Collection(wanted));
  }
}

}  // namespace
}  // namespace zeb
