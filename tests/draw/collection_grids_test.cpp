// The problems that the drawn layout reads from a collection file.

#include "draw/collection_grids.h"

#include <gtest/gtest.h>

#include "kinds/kinds.h"
#include "nukanuka/nukanuka_description.h"
#include "print_test_files.h"
#include "test_context.h"

namespace zeb::draw {
namespace {

// Writes a collection file, reads it with ReadCollectionGrids and checks the run's result together
// with the problems returned. Slots reduces them to their slot numbers, which shows at once which
// records were taken and which passed over. The collections hold empty, odd and cut records,
// because a reader has to step over a record correctly to find the next one. The last test covers
// CollectionName alone.
std::vector<int> Slots(const CollectionGrids& read) {
  std::vector<int> slots;
  for (const GridProblem& problem : read.problems) slots.push_back(problem.slot);
  return slots;
}

TEST(CollectionProblemsTest, ReadsEveryProblemWithItsSlot) {
  test::TestContext context;
  test::TempDir dir;
  const std::string settings = dir.File("zebconv.ini");
  struct Case {
    const char* name;
    PuzzleKind kind;
    test::Bytes bytes;
    std::vector<int> slots;
  };
  test::Bytes zolmarCut = test::ZolmarCollection({{true, 1}, {false, 0}, {true, 2}, {true, 3}});
  // The cut falls inside the 83 bytes of the fourth record, so slot 3 is lost while slots 0 and 2
  // remain.
  zolmarCut.resize(zolmarCut.size() - 40);
  // Presence 0, no cells, 120 cells wide: none is drawn, yet the records after
  // them are found. A record cut short ends the collection.
  test::Bytes nukanuka = test::NukaNukaCollection(
      {{1, 3, 2, 1}, {0, 3, 2, 2}, {1, 0, 4, 3}, {1, 120, 1, 4}, {1, 4, 4, 5}, {1, 5, 5, 6}});
  // Header, then the six records in order, each four bytes and its cells. The last needs 4 + 25
  // bytes but gets 4 + 10, so slot 4 is the last one read.
  nukanuka.resize(16 + 10 + 10 + 4 + 124 + 20 + 4 + 10);
  const Case cases[] = {
      {"ZolmarCutShort", kKindZolmar, zolmarCut, {0, 2}},
      {"ZolmarFull", kKindZolmar, test::ZolmarCollectionOf(100), [] {
         std::vector<int> all;
         for (int i = 0; i < 100; ++i) all.push_back(i);
         return all;
       }()},
      {"NukaNuka", kKindNukaNuka, nukanuka, {0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.kind == kKindZolmar ? "c.zol" : "c.nuk");
    test::WriteBytes(path, c.bytes);
    const CollectionGrids read = ReadCollectionGrids(context, DescriptionOf(c.kind), settings, path);
    // A cut or undrawable record is no failure: the run succeeds with the problems it could read.
    EXPECT_TRUE(read.run.ok());
    EXPECT_EQ(read.run.problems, static_cast<int>(c.slots.size()));
    EXPECT_EQ(Slots(read), c.slots);
  }
}

TEST(CollectionProblemsTest, CellsAreTheStoredOnes) {
  test::TestContext context;
  test::TempDir dir;
  const std::string path = dir.File("c.nuk");
  const test::Bytes bytes = test::NukaNukaCollection({{1, 3, 2, 9}});
  test::WriteBytes(path, bytes);
  const CollectionGrids read =
      ReadCollectionGrids(context, NukaNukaDescription(), dir.File("zebconv.ini"), path);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].width, 3);
  EXPECT_EQ(read.problems[0].height, 2);
  // The cells follow the 16 bytes of the header and the four leading bytes of the record, 3 * 2 =
  // 6 of them from byte 20.
  EXPECT_EQ(read.problems[0].cells, std::vector<std::uint8_t>(bytes.begin() + 20, bytes.begin() + 26));
}

TEST(CollectionProblemsTest, ACollectionNotInTheCurrentLayoutIsNotRead) {
  test::TestContext context;
  test::TempDir dir;
  const std::string path = dir.File("short.zol");
  test::WriteText(path, "zolmar");  // too short for the upgrade to touch
  const CollectionGrids read =
      ReadCollectionGrids(context, ZolmarDescription(), dir.File("zebconv.ini"), path);
  EXPECT_EQ(read.run.outcome, RunOutcome::kCannotUpgrade);
  EXPECT_TRUE(read.problems.empty());
}

TEST(CollectionNameTest, TheFileNameWithoutItsExtension) {
  EXPECT_EQ(CollectionName("/home/u/puzzles/easy.zol"), "easy");
  // Just the part from the last dot goes; an earlier dot belongs to the name.
  EXPECT_EQ(CollectionName("weekly.set.nuk"), "weekly.set");
  EXPECT_EQ(CollectionName("易しい.zol"), "易しい");
}

}  // namespace
}  // namespace zeb::draw
