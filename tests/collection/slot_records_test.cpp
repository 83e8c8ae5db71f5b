// A kind's records as the collection window cuts and writes them: the record
// that stores a problem, the empty record, and the length of each as read
// back from a collection's bytes, for every kind alike.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kinds/kinds.h"

namespace zeb {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds small collections from a kind's own header and records, then reads them back through the
// same ProblemTraits to see that writing and reading agree. The typed tests run once for each of
// the two problem types, with Sample supplying the problem and Collection joining the bytes.
// Cutting bytes off the end shows how a damaged file is read. The last two tests cover what
// differs between the kinds: the fixed board of one and the width limit of the other.
template <class Problem>
Problem Sample();
template <>
ZolmarProblem Sample() {
  ZolmarProblem problem;
  problem.status = 0;  // a status the stored record must not keep
  // The first and the last cell are set, so a record shifted or cut by one cell would not compare
  // equal.
  problem.cells[0] = 5;
  problem.cells[80] = 13;
  return problem;
}
template <>
NukaNukaProblem Sample() {
  // Width 3 and height 2 must match the six cells, because the record's length follows from them.
  return {0, 3, 2, {1, 0, 0, 0, 200, 100}};
}

template <class Problem>
class SlotRecords : public testing::Test {};
using BothKinds = testing::Types<ZolmarProblem, NukaNukaProblem>;
TYPED_TEST_SUITE(SlotRecords, BothKinds);

// The kind's header, then `records`.
template <class Traits>
Bytes Collection(const std::vector<Bytes>& records) {
  const auto header = Traits::Description().header;
  Bytes bytes(header.begin(), header.end());
  for (const Bytes& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

TYPED_TEST(SlotRecords, EachRecordIsReadBackWholeAndACutOneNotAtAll) {
  using Traits = ProblemTraits<TypeParam>;
  const Bytes stored = Traits::StoredRecord(Sample<TypeParam>());
  const Bytes empty = Traits::EmptyRecord();
  Bytes bytes = Collection<Traits>({stored, empty});
  const std::size_t first = Traits::Description().header.size();
  EXPECT_EQ(Traits::RecordLength(bytes, first), stored.size());
  EXPECT_EQ(Traits::RecordLength(bytes, first + stored.size()), empty.size());
  // An offset at the very end is a valid question, answered with 0, so a caller can walk the
  // records until it gets 0.
  EXPECT_EQ(Traits::RecordLength(bytes, bytes.size()), 0u) << "nothing after the last record";
  bytes.pop_back();
  EXPECT_EQ(Traits::RecordLength(bytes, first + stored.size()), 0u) << "the empty record cut short";
  // This drops the rest of the empty record and the last byte of the stored one. For ZOLMAR the 16
  // + 83 + 2 = 101 bytes went to 100 above and go to 98 here.
  bytes.resize(first + stored.size() - 1);
  EXPECT_EQ(Traits::RecordLength(bytes, first), 0u) << "the problem's record cut short";
}

TYPED_TEST(SlotRecords, TheStoredRecordHoldsTheProblemAsTheTextReaderStoresIt) {
  using Traits = ProblemTraits<TypeParam>;
  const TypeParam problem = Sample<TypeParam>();
  // The empty record comes first, so finding the problem in slot 1 proves that empty slots are
  // counted.
  const Bytes bytes = Collection<Traits>({Traits::EmptyRecord(), Traits::StoredRecord(problem)});
  const std::vector<ProblemPlace> places = Traits::PlacesOf(bytes);
  ASSERT_EQ(places.size(), 1u) << "the empty record holds no problem";
  EXPECT_EQ(places[0].slot, 1);
  const TypeParam read = Traits::ProblemAt(bytes, places[0]);
  // The grids are compared, not the whole problems, since the sample's status is not what the
  // record stores.
  EXPECT_TRUE(Traits::SameGrid(read, problem));
}

// Where the problems lie: every stored record's cells, after the empty ones
// between; a record that the file cuts short holds none.
TYPED_TEST(SlotRecords, TheProblemsLieWhereTheRecordsSayUpToACutOne) {
  using Traits = ProblemTraits<TypeParam>;
  const Bytes stored = Traits::StoredRecord(Sample<TypeParam>());
  const Bytes empty = Traits::EmptyRecord();
  Bytes bytes = Collection<Traits>({stored, empty, stored});
  const std::size_t first = Traits::Description().header.size();
  // The cells end the record, so what remains is the part before them: 83 - 81 = 2 bytes for
  // ZOLMAR, 10 - 6 = 4 for NukaNuka.
  const std::size_t beforeCells = stored.size() - Sample<TypeParam>().cells.size();
  const auto placesOf = [](const Bytes& collection) {
    std::vector<std::pair<int, std::size_t>> places;
    for (const ProblemPlace& place : Traits::PlacesOf(collection)) places.emplace_back(place.slot, place.cells);
    return places;
  };
  // For ZOLMAR the cells start at 16 + 2 = 18 and at 16 + 83 + 2 + 2 = 103; for NukaNuka at 20 and
  // 34.
  const std::vector<std::pair<int, std::size_t>> whole = {
      {0, first + beforeCells}, {2, first + stored.size() + empty.size() + beforeCells}};
  EXPECT_EQ(placesOf(bytes), whole);
  bytes.pop_back();
  EXPECT_EQ(placesOf(bytes), decltype(whole)(whole.begin(), whole.begin() + 1)) << "the last record cut short";
}

TEST(SlotRecords, AZolmarProblemFromAnOversizedGridStopsAtTheBoard) {
  // The grid claims 9 by 9 but brings 100 cells. The board holds 81, so copying by the vector's
  // length would write past its end.
  GridProblem grid{kKindZolmar, 0, 9, 9, std::vector<std::uint8_t>(100, 7), {}};
  const ZolmarProblem problem = ProblemTraits<ZolmarProblem>::FromGrid(grid);
  std::array<std::uint8_t, kZolmarCells> sevens;
  sevens.fill(7);
  EXPECT_EQ(problem.cells, sevens);
}

TEST(SlotRecords, OnlyANukaNukaGridThatARowHoldsFitsASlot) {
  using Traits = ProblemTraits<NukaNukaProblem>;
  EXPECT_EQ(Traits::FitOf({1, 0, 3, {}}).misfit, SlotFit::Misfit::kNoCells);
  constexpr int most = kNukaNukaMaxWidth;
  EXPECT_EQ(Traits::FitOf({1, most, 1, std::vector<std::uint8_t>(most, 0)}).misfit, SlotFit::Misfit::kNone);
  // One cell over the limit is refused, and the result carries both the width and the limit, so a
  // message can state them.
  const SlotFit wide = Traits::FitOf({1, most + 1, 1, std::vector<std::uint8_t>(most + 1, 0)});
  EXPECT_EQ(wide.misfit, SlotFit::Misfit::kTooWide);
  EXPECT_EQ(wide.width, most + 1);
  EXPECT_EQ(wide.mostWidth, most);
  EXPECT_EQ(ProblemTraits<ZolmarProblem>::FitOf(ZolmarProblem{}).misfit, SlotFit::Misfit::kNone);
}

}  // namespace
}  // namespace zeb
