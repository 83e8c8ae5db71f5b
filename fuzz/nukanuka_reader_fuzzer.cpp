// The NukaNuka text reader on arbitrary text. What it stores is a complete
// collection: 50 records of exactly 4 + width x height bytes (widths 1-100,
// heights 1-255) ending at the file's end, or the header alone when the text
// held no problem; its cells are values the reader can produce; and the
// problems it found survive a round trip through the lossless full-width
// ruled layout unchanged.

#include "fuzz_target.h"
#include "input_reader.h"
#include "line_file.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_reader.h"
#include "nukanuka/nukanuka_text_flags.h"
#include "nukanuka_model.h"
#include "nukanuka_samples.h"
#include "platform/file.h"
#include "seed_inputs.h"
#include "settings/settings.h"

namespace zeb::fuzz {
namespace {

struct ReadOutcome {
  TextReadResult result;
  Bytes collection;
};

// Reads `text` from `TextFile`: the fuzz input through the plain MemoryFile,
// long round-trip texts through LineMemoryFile.
template <typename TextFile>
ReadOutcome Read(const Bytes& text, bool recogniseRules) {
  MemoryFile collection(Bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end()));
  collection.Seek(0, SeekOrigin::kEnd);
  TextFile textFile(text);
  const TextReadResult result = ReadNukaNukaText(collection, textFile, recogniseRules ? 1 : 0);
  return {result, collection.bytes()};
}

bool IsReaderCell(std::uint8_t v) {
  return v <= 99 || v == NUK_CELL_DOT || v == NUK_CELL_WALL2 || v == NUK_CELL_WALL;
}

void CheckCollection(const ReadOutcome& read) {
  const int count = read.result.problems;
  ZEB_FUZZ_CHECK(!read.result.failed(), "a memory file never fails");
  ZEB_FUZZ_CHECK(count >= 0 && count <= kNukaNukaSlots, std::to_string(count));
  if (count == 0) {
    ZEB_FUZZ_CHECK(read.collection.size() == kNukaNukaHeader.size(), std::to_string(read.collection.size()));
    return;
  }
  const std::vector<NukaNukaRecord> records = WalkNukaNukaRecords(read.collection);
  ZEB_FUZZ_CHECK(records.size() == kNukaNukaSlots, std::to_string(records.size()));
  std::size_t expectedSize = kNukaNukaHeader.size();
  for (int n = 0; n < kNukaNukaSlots; ++n) {
    const NukaNukaRecord& record = records[static_cast<std::size_t>(n)];
    expectedSize += 4 + static_cast<std::size_t>(record.width) * record.height;
    if (n >= count) {
      ZEB_FUZZ_CHECK(record.presence == 0 && record.width == 0 && record.height == 0, std::to_string(n));
      continue;
    }
    ZEB_FUZZ_CHECK(record.presence == 1, std::to_string(n));
    ZEB_FUZZ_CHECK(record.width >= 1 && record.width <= kNukaNukaMaxWidth, std::to_string(record.width));
    ZEB_FUZZ_CHECK(record.height >= 1, std::to_string(n));
    for (std::uint8_t v : record.cells) ZEB_FUZZ_CHECK(IsReaderCell(v), std::to_string(v));
  }
  ZEB_FUZZ_CHECK(read.collection.size() == expectedSize,
                 std::to_string(read.collection.size()) + " != " + std::to_string(expectedSize));
}

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  for (const Bytes& text : RealTexts()) {
    for (std::uint8_t recognise : {0, 1}) seeds.push_back(Joined({recognise}, text));
  }
  const Bytes sample = SampleNukaNukaCollection();
  for (unsigned flags = 0; flags < 32; ++flags) {
    const std::uint8_t recognise = flags & NUKTEXT_KEISEN ? 1 : 0;
    seeds.push_back(Joined({recognise}, NukaNukaTextOf(sample, flags)));
  }
  return seeds;
}

}  // namespace

ZEB_FUZZ_TARGET(nukanuka_reader_fuzzer, Seeds) {
  InputReader in(data, size);
  const std::uint8_t choices = in.Byte();
  const ReadOutcome first = Read<MemoryFile>(in.Rest(), choices & 1);
  CheckCollection(first);
  if (first.result.problems == 0) return;

  // Full-width with ruled lines tells every value the reader stores apart.
  const unsigned flags = NUKTEXT_KEISEN | NUKTEXT_KABE | ((choices & 2) ? NUKTEXT_KUUHAKU : 0);
  const ReadOutcome again = Read<LineMemoryFile>(NukaNukaTextOf(first.collection, flags), choices & 4);
  ZEB_FUZZ_CHECK(again.result.problems == first.result.problems, std::to_string(again.result.problems));
  ZEB_FUZZ_CHECK(again.collection == first.collection, "the round trip changed the collection");
}

}  // namespace zeb::fuzz
