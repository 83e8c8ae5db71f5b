// The ZOLMAR text reader on arbitrary text. What it stores is a complete
// collection, 16 + 83n + 2(100 - n) bytes for n problems in slots 0 to n-1
// (status 7, cells the reader can produce) and empty slots after them, or the
// header alone when it found none; the problems survive a round trip through
// a lossless layout unchanged; and a normalised line window holds only cell
// characters and "|".

#include <algorithm>
#include <string>

#include "fuzz_target.h"
#include "input_reader.h"
#include "line_file.h"
#include "platform/file.h"
#include "seed_inputs.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_text_flags.h"
#include "zolmar_model.h"
#include "zolmar_samples.h"

namespace zeb::fuzz {
namespace {

struct ReadOutcome {
  TextReadResult result;
  Bytes collection;
};

// The fuzz input through the plain MemoryFile, long round-trip texts through
// LineMemoryFile.
template <typename TextFile>
ReadOutcome Read(const Bytes& text, int zeroOption) {
  MemoryFile collection(Bytes(kZolmarHeader.begin(), kZolmarHeader.end()));
  collection.Seek(0, SeekOrigin::kEnd);
  TextFile textFile(text);
  const TextReadResult result = ReadZolmarText(collection, textFile, zeroOption);
  return {result, collection.bytes()};
}

bool IsReaderCell(std::uint8_t v) { return v <= 9 || (v >= 11 && v <= 19) || (v >= 21 && v <= 29); }

void CheckCollection(const ReadOutcome& read) {
  const int n = read.result.problems;
  ZEB_FUZZ_CHECK(!read.result.failed(), "a memory file never fails");
  ZEB_FUZZ_CHECK(n >= 0 && n <= kZolmarSlots, std::to_string(n));
  const std::size_t expectedSize = n == 0 ? 16 : 16 + 83 * n + 2 * (kZolmarSlots - n);
  ZEB_FUZZ_CHECK(read.collection.size() == expectedSize, std::to_string(read.collection.size()));
  const std::vector<ZolmarSlotCells> problems = ZolmarProblemsOf(read.collection);
  ZEB_FUZZ_CHECK(problems.size() == static_cast<std::size_t>(n), std::to_string(problems.size()));
  for (int i = 0; i < n; ++i) {
    const ZolmarSlotCells& problem = problems[static_cast<std::size_t>(i)];
    ZEB_FUZZ_CHECK(problem.slot == i && problem.status == ZOL_STATUS_FROM_TEXT, std::to_string(i));
    ZEB_FUZZ_CHECK(std::all_of(problem.cells.begin(), problem.cells.end(), IsReaderCell), std::to_string(i));
  }
}

bool IsHalfWidthCell(char c) {
  return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'I') || (c >= 'a' && c <= 'i');
}

// The first line of the input, normalised: its window holds only cell
// characters and "|" up to a CR LF, the count is theirs, and no byte past the
// window's end is touched but the second byte of a pair that starts at its
// last byte.
void CheckNormalisedLine(const Bytes& input) {
  const long length = static_cast<long>(std::min<std::size_t>(input.size(), 512));
  std::string line(input.begin(), input.begin() + length);
  const std::string before = line;
  const int cells = NormalizeZolmarLine(length, line.data());
  const long window = std::min<long>(length, kZolmarLineWindow);
  int counted = 0;
  long i = 0;
  for (; i < window; ++i) {
    if (line[i] == '\r' && i + 1 < window && line[i + 1] == '\n') break;
    ZEB_FUZZ_CHECK(line[i] == '|' || IsHalfWidthCell(line[i]), std::to_string(i));
    counted += IsHalfWidthCell(line[i]);
  }
  // A pair that starts at the window's last byte is converted whole: its
  // half-width form lies just past the window, and counts.
  const bool spilled = i == window && window < length && IsHalfWidthCell(line[window]) &&
                       line[window] != before[window];
  ZEB_FUZZ_CHECK(cells == counted + (spilled ? 1 : 0),
                 std::to_string(cells) + " != " + std::to_string(counted));
  const long untouchedFrom = i < window ? i : window + 1;
  ZEB_FUZZ_CHECK(std::equal(line.begin() + std::min(untouchedFrom, length), line.end(),
                            before.begin() + std::min(untouchedFrom, length)),
                 "bytes past the window changed");
}

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  for (const Bytes& text : RealTexts()) seeds.push_back(Joined({0}, text));
  const Bytes sample = SampleZolmarCollection();
  for (unsigned flags = 0; flags < 64; flags += 5) {
    const std::uint8_t zeroOption = (flags & ZOLTEXT_HANKAKU) && (flags & ZOLTEXT_ZERO);
    seeds.push_back(Joined({zeroOption}, ZolmarTextOf(sample, flags)));
  }
  return seeds;
}

}  // namespace

ZEB_FUZZ_TARGET(zolmar_reader_fuzzer, Seeds) {
  InputReader in(data, size);
  const std::uint8_t choices = in.Byte();
  const Bytes text = in.Rest();
  CheckNormalisedLine(text);
  const ReadOutcome first = Read<MemoryFile>(text, choices & 1);
  CheckCollection(first);
  if (first.result.problems == 0) return;

  // With digits told apart every value the reader stores has a character of its own.
  ZolmarTextFlags flags = ZOLTEXT_SUUJI;
  if (choices & 2) flags |= ZOLTEXT_HANKAKU;
  if (choices & 4) flags |= ZOLTEXT_KEISEN;
  if (choices & 8) flags |= ZOLTEXT_KUUHAKU;
  if (choices & 16) flags |= ZOLTEXT_ZERO;
  const int zeroOption = (flags & ZOLTEXT_HANKAKU) && (flags & ZOLTEXT_ZERO);
  const ReadOutcome again = Read<LineMemoryFile>(ZolmarTextOf(first.collection, flags), zeroOption);
  ZEB_FUZZ_CHECK(again.result.problems == first.result.problems, std::to_string(again.result.problems));
  ZEB_FUZZ_CHECK(again.collection == first.collection, "the round trip changed the collection");
}

}  // namespace zeb::fuzz
