// The NukaNuka writer on arbitrary version-2 collection bytes, with every flag
// word. Only slots that are present, 1-100 wide and have a first row in the
// file give text; each gives its heading, its rows and, with ruled lines, a
// rule line of 2w + 1 or 4w + 2 bytes around every row; and the text read
// back gives the cells that the round-trip rules predict.

#include <cstdio>
#include <string>

#include "fuzz_target.h"
#include "input_reader.h"
#include "line_file.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_reader.h"
#include "nukanuka/nukanuka_text_flags.h"
#include "nukanuka/nukanuka_writer.h"
#include "nukanuka_model.h"
#include "nukanuka_samples.h"
#include "platform/file.h"
#include "recording_sink.h"
#include "seed_inputs.h"
#include "settings/settings.h"
#include "text/text_sink.h"

namespace zeb::fuzz {
namespace {

// "*ぬかぬか 問題番号"
constexpr std::string_view kHeadingPrefix = "*\x82\xca\x82\xa9\x82\xca\x82\xa9 \x96\xe2\x91\xe8\x94\xd4\x8d\x86";

std::string Heading(int slot) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return std::string(kHeadingPrefix) + number;
}

void CheckLines(const std::vector<RecordingSink::Line>& lines,
                const std::vector<NukaNukaWrittenSlot>& slots, unsigned flags) {
  const bool ruled = flags & NUKTEXT_KEISEN;
  const bool half = flags & NUKTEXT_HANKAKU;
  std::size_t at = 0;
  for (const NukaNukaWrittenSlot& slot : slots) {
    ZEB_FUZZ_CHECK(at < lines.size() && lines[at].header, "heading of slot " + std::to_string(slot.slot));
    ZEB_FUZZ_CHECK(lines[at].bytes == Heading(slot.slot), std::to_string(slot.slot));
    ++at;
    const std::size_t ruleLength = half ? 2 * slot.width + 1 : 4 * slot.width + 2;
    const int count = ruled ? 2 * slot.rows + (slot.complete ? 1 : 0) : slot.rows;
    for (int i = 0; i < count; ++i, ++at) {
      ZEB_FUZZ_CHECK(at < lines.size() && !lines[at].header, "line " + std::to_string(i));
      if (ruled && i % 2 == 0)
        ZEB_FUZZ_CHECK(lines[at].bytes.size() == ruleLength, std::to_string(lines[at].bytes.size()));
    }
  }
  ZEB_FUZZ_CHECK(at == lines.size(), "more lines than slots");
}

std::vector<Bytes> Seeds() {
  const Bytes sample = SampleNukaNukaCollection();
  const Bytes records(sample.begin() + 16, sample.end());
  std::vector<Bytes> seeds;
  for (unsigned flags = 0; flags < 32; flags += 3)
    seeds.push_back(Joined({static_cast<std::uint8_t>(flags), 0, static_cast<std::uint8_t>(flags & 1)}, records));
  // A record too wide for any row, cut short, then one that fits.
  seeds.push_back({0x13, 0, 0, 1, 0, 200, 255, 7, 7, 1, 0, 1, 1, 9});
  return seeds;
}

}  // namespace

ZEB_FUZZ_TARGET(nukanuka_writer_fuzzer, Seeds) {
  InputReader in(data, size);
  const unsigned flags = in.Byte() | in.Byte() << 8;  // only the low byte counts
  const bool recogniseRules = in.Flag();
  Bytes collection(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  const Bytes body = in.Rest();
  collection.insert(collection.end(), body.begin(), body.end());

  MemoryFile collectionFile(collection);
  LineMemoryFile text;
  RecordingSink sink(text);
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) WriteNukaNukaSlot(sink, collectionFile, slot, flags);
  ZEB_FUZZ_CHECK(collectionFile.bytes() == collection, "the writer changed the collection");

  const std::vector<NukaNukaRecord> records = WalkNukaNukaRecords(collection);
  CheckLines(sink.lines, NukaNukaWrittenSlots(records), flags);

  MemoryFile readBack(Bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end()));
  readBack.Seek(0, SeekOrigin::kEnd);
  text.Seek(0, SeekOrigin::kStart);
  const TextReadResult result = ReadNukaNukaText(readBack, text, recogniseRules ? 1 : 0);

  const std::vector<NukaNukaReadProblem> expected =
      ExpectedNukaNukaReadBack(collection, flags, recogniseRules);
  ZEB_FUZZ_CHECK(result.problems == static_cast<int>(expected.size()),
                 std::to_string(result.problems) + " problems read, " + std::to_string(expected.size()) +
                     " predicted");
  ZEB_FUZZ_CHECK(readBack.bytes() == NukaNukaCollectionOf(expected),
                 "the cells read back differ from the prediction");
}

}  // namespace zeb::fuzz
