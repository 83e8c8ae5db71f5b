// The slot edits of the collection window on the bytes of a collection: each
// changes only the records it concerns, every other byte (status words,
// sizes, whatever follows the last record) stays as it was.
#include <QTest>

#include "viewer/collection_slots.h"
#include "viewer/collection_store.h"
#include "viewer_fixture.h"

using namespace zeb;
using namespace zeb::test;
using viewer::CollectionSlots;

namespace {

Bytes Join(const Bytes& header, const std::vector<Bytes>& records, const Bytes& tail = {}) {
  Bytes bytes = header;
  for (const Bytes& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

Bytes NukaNukaHeader() { return Bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end()); }

// 50 NukaNuka records: `first` ones given, then empty ones.
std::vector<Bytes> Records(std::vector<Bytes> first) {
  while (first.size() < kNukaNukaSlots) first.push_back(NukaNukaRecord(0, 0));
  return first;
}

}  // namespace

class CollectionSlotsTest : public QObject {
  Q_OBJECT

 private slots:
  // Records of different lengths change places whole; the bytes after the
  // last record stay at the end.
  void swapKeepsEveryOtherByte_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("neighbours") << 0 << 1;
    QTest::newRow("apart, either order") << 2 << 0;
    QTest::newRow("with an empty record") << 1 << 7;
  }
  void swapKeepsEveryOtherByte() {
    QFETCH(int, first);
    QFETCH(int, second);
    std::vector<Bytes> records = Records({NukaNukaRecord(2, 3, 5), NukaNukaRecord(4, 1, 200), NukaNukaRecord(1, 1, 3)});
    const Bytes tail{9, 9, 9};
    const CollectionSlots held(DescriptionOf(kKindNukaNuka), Join(NukaNukaHeader(), records, tail));
    const auto swapped = held.Swapped(first, second);
    QVERIFY(swapped);
    std::swap(records[static_cast<std::size_t>(first)], records[static_cast<std::size_t>(second)]);
    QVERIFY(*swapped == Join(NukaNukaHeader(), records, tail));
  }

  void emptyAndReplaceTouchOneRecord() {
    std::vector<Bytes> records = Records({NukaNukaRecord(2, 2, 1), NukaNukaRecord(3, 3, 100)});
    const CollectionSlots held(DescriptionOf(kKindNukaNuka), Join(NukaNukaHeader(), records));
    QVERIFY(held.Problem(0) && held.Problem(1) && !held.Problem(2));
    auto emptied = held.Emptied(0);
    QVERIFY(emptied);
    records[0] = NukaNukaRecord(0, 0);
    QVERIFY(*emptied == Join(NukaNukaHeader(), records));
    const Bytes wide = NukaNukaRecord(5, 1, 7);
    auto replaced = held.WithRecord(1, wide);
    QVERIFY(replaced);
    records[0] = NukaNukaRecord(2, 2, 1);
    records[1] = wide;
    QVERIFY(*replaced == Join(NukaNukaHeader(), records));
  }

  // Solved cells replace the cells alone: a ZOLMAR status word is kept.
  void cellsKeepTheRecordsHeader() {
    Bytes bytes = ZolmarCollection({kUniqueGrid});
    bytes[kZolmarHeader.size()] = 3;
    const CollectionSlots held(DescriptionOf(kKindZolmar), bytes);
    std::vector<std::uint8_t> cells(kZolmarCells, 11);
    const auto solved = held.WithCells(0, cells);
    QVERIFY(solved);
    Bytes expected = bytes;
    std::fill(expected.begin() + 18, expected.begin() + 18 + kZolmarCells, 11);
    QVERIFY(*solved == expected);
    QVERIFY(!held.WithCells(1, cells));  // an empty slot has no cells to replace
  }

  // A file cut short inside a record: the held it does not hold whole
  // cannot be changed, since nobody knows what they hold.
  void aFileCutShortRefusesTheSlotsItLacks() {
    Bytes bytes = ZolmarCollection({kUniqueGrid, kUniqueGrid});
    bytes.resize(kZolmarHeader.size() + 83 + 40);
    const CollectionSlots held(DescriptionOf(kKindZolmar), bytes);
    QCOMPARE(held.wholeSlots(), 1);
    QVERIFY(held.Emptied(0));
    QVERIFY(!held.Emptied(1));
    QVERIFY(!held.Swapped(0, 1));
  }

  // An install is made only over what was read: a file changed meanwhile is
  // left to its new owner.
  void installRefusesAFileChangedMeanwhile() {
    MemoryContext box;
    const std::string path = "/c/a.zol";
    const Bytes read = ZolmarCollection({kUniqueGrid});
    const Bytes mine = ZolmarCollection({});
    box.memory.SetContents(path, read);
    auto installed = viewer::InstallCollectionBytes(box.context, DescriptionOf(kKindZolmar), path, read, mine);
    QVERIFY(installed.ok());
    QVERIFY(box.memory.Contents(path) == mine);
    installed = viewer::InstallCollectionBytes(box.context, DescriptionOf(kKindZolmar), path, read, read);
    QCOMPARE(int(installed.end), int(viewer::InstallEnd::kChangedOnDisk));
    QVERIFY(box.memory.Contents(path) == mine);
  }
};

QTEST_MAIN(CollectionSlotsTest)
#include "collection_slots_test.moc"
