// The ZOLMAR writers on arbitrary version-2 collection bytes, with every flag
// word. Only slots that hold a whole problem give text; each gives its header
// and 9 cell lines (19 lines with ruled lines) of the lengths its layout
// fixes; and the text read back gives the cells that the round-trip rules
// predict.

#include <cstdio>
#include <string>

#include "fuzz_target.h"
#include "input_reader.h"
#include "line_file.h"
#include "platform/file.h"
#include "recording_sink.h"
#include "seed_inputs.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_text_flags.h"
#include "zolmar/zolmar_writer.h"
#include "zolmar_model.h"
#include "zolmar_samples.h"

namespace zeb::fuzz {
namespace {

std::string Header(int slot) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return std::string("*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86") + number;  // 問題番号
}

void CheckLines(const std::vector<RecordingSink::Line>& lines, const std::vector<ZolmarSlotCells>& slots,
                ZolmarTextFlags flags) {
  const bool half = flags & ZOLTEXT_HANKAKU;
  const bool ruled = flags & ZOLTEXT_KEISEN;
  const bool zero = half && (flags & ZOLTEXT_ZERO);
  const std::size_t cellLine = half ? 9 + (zero ? 9 : 0) + (ruled ? 10 : 0) : (ruled ? 38 : 18);
  const std::size_t ruledLine = half ? (zero ? 28 : 19) : 38;
  std::size_t at = 0;
  for (const ZolmarSlotCells& slot : slots) {
    ZEB_FUZZ_CHECK(at < lines.size() && lines[at].header && lines[at].bytes == Header(slot.slot),
                   "header of slot " + std::to_string(slot.slot));
    ++at;
    for (int i = 0; i < (ruled ? 19 : 9); ++i, ++at) {
      ZEB_FUZZ_CHECK(at < lines.size() && !lines[at].header, std::to_string(i));
      const bool isRuled = ruled && i % 2 == 0;
      ZEB_FUZZ_CHECK(lines[at].bytes.size() == (isRuled ? ruledLine : cellLine),
                     std::to_string(lines[at].bytes.size()));
    }
  }
  ZEB_FUZZ_CHECK(at == lines.size(), "more lines than problems");
}

std::vector<Bytes> Seeds() {
  const Bytes sample = SampleZolmarCollection();
  const Bytes slots(sample.begin() + 16, sample.end());
  std::vector<Bytes> seeds;
  for (unsigned flags = 0; flags < 64; flags += 3) seeds.push_back(Joined({static_cast<std::uint8_t>(flags), 0}, slots));
  // A problem cut short after two of its cells, and values no reader makes.
  seeds.push_back({0x01, 0, 7, 0, 1, 2});
  Bytes wild = {0x21, 0, 7, 0};
  for (int i = 0; i < 81; ++i) wild.push_back(static_cast<std::uint8_t>(30 + 3 * i));
  seeds.push_back(wild);
  return seeds;
}

}  // namespace

ZEB_FUZZ_TARGET(zolmar_writer_fuzzer, Seeds) {
  InputReader in(data, size);
  const ZolmarTextFlags flags = in.Byte() | in.Byte() << 8;
  Bytes collection(kZolmarHeader.begin(), kZolmarHeader.end());
  const Bytes body = in.Rest();
  collection.insert(collection.end(), body.begin(), body.end());

  MemoryFile collectionFile(collection);
  LineMemoryFile text;
  RecordingSink sink(text);
  for (int slot = 0; slot < kZolmarSlots; ++slot) WriteZolmarSlot(sink, collectionFile, slot, flags);
  ZEB_FUZZ_CHECK(collectionFile.bytes() == collection, "the writer changed the collection");
  CheckLines(sink.lines, ZolmarProblemsOf(collection), flags);

  const std::optional<std::vector<ZolmarCells>> expected = ExpectedZolmarReadBack(collection, flags);
  if (!expected) return;  // a cell written as a byte that the rules leave open
  const int zeroOption = (flags & ZOLTEXT_HANKAKU) && (flags & ZOLTEXT_ZERO);
  MemoryFile readBack(Bytes(kZolmarHeader.begin(), kZolmarHeader.end()));
  readBack.Seek(0, SeekOrigin::kEnd);
  text.Seek(0, SeekOrigin::kStart);
  const TextReadResult result = ReadZolmarText(readBack, text, zeroOption);
  ZEB_FUZZ_CHECK(result.problems == static_cast<int>(std::min<std::size_t>(expected->size(), 100)),
                 std::to_string(result.problems) + " problems read, " +
                     std::to_string(expected->size()) + " predicted");
  ZEB_FUZZ_CHECK(readBack.bytes() == ZolmarCollectionOf(*expected),
                 "the cells read back differ from the prediction");
}

}  // namespace zeb::fuzz
