/*
 * Predicts, from bytes and flags alone, what upgrading a collection and reading its written text
 * back must give. ZolmarProblemsOf walks the variable-length version-2 records, and
 * ExpectedZolmarReadBack passes each of their cells through ReadBack, which picks the written
 * character and decodes it again. ExpectedZolmarUpgrade unpacks the fixed-size old records into
 * the same version-2 layout that ZolmarCollectionOf builds from a list of problems.
 */
#include "zolmar_model.h"

#include <algorithm>

#include "platform/text_detection.h"
#include "upgrade_check.h"

namespace zeb::fuzz {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr int kSlots = 100;
constexpr int kCells = 81;
constexpr std::size_t kOldRecordSize = 47;
constexpr std::uint16_t kEmpty = 8;
constexpr std::uint8_t kFromText = 7;

constexpr unsigned kHankaku = 0x01, kKuuhaku = 0x04, kZero = 0x08, kMondai = 0x10, kSuuji = 0x20;

Bytes Version2Header() {
  Bytes header(kHeaderSize, 0);
  const char name[] = "zolmar2";
  std::copy(name, name + 7, header.begin());
  return header;
}

// The half-width character chosen for a cell value, before the full-width
// layout widens it.
unsigned char HalfWidthChar(unsigned flags, int v) {
  const unsigned char blank = ((flags & kKuuhaku) || !(flags & kHankaku)) ? ' ' : '0';
  if (v == 0) return blank;
  if (v <= 9) return static_cast<unsigned char>('0' + v);
  if (flags & kMondai) return blank;
  // Value 11 becomes 'A' (11 + 54 = 65) with kSuuji and '1' (11 + 38 = 49) without it. In the next
  // range 21 becomes 'a' (97) or '1' (49), and large values wrap round at 256.
  if (v <= 19) return static_cast<unsigned char>(v + ((flags & kSuuji) ? 54 : 38));
  return static_cast<unsigned char>((v + ((flags & kSuuji) ? 76 : 28)) % 256);
}

bool IsCellChar(unsigned char c) {
  return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'I') || (c >= 'a' && c <= 'i');
}

// Letters give back 11 to 19 and 21 to 29; a space and '0' both give 0.
int ValueOfCellChar(unsigned char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'I') return c - 'A' + 11;
  if (c >= 'a' && c <= 'i') return c - 'a' + 21;
  return 0;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc); }

// How one cell reads back.
enum class CellFate { kValue, kRowLost, kUnsettled };

// `value` is set only when the result is kValue.
CellFate ReadBack(unsigned flags, int v, std::uint8_t& value) {
  const unsigned char half = HalfWidthChar(flags, v);
  if (!(flags & kHankaku)) {
    // Widened: every cell character but "i" has a full-width form of its
    // own; "i" and every other byte become "ｉ" (29).
    value = static_cast<std::uint8_t>(IsCellChar(half) && half != 'i' ? ValueOfCellChar(half) : 29);
    return CellFate::kValue;
  }
  // A lead byte can take the next byte with it and a line end splits the row, so the result no
  // longer depends on this cell alone.
  if (IsLeadByte(half) || half == '\r' || half == '\n') return CellFate::kUnsettled;
  if (!IsCellChar(half)) return CellFate::kRowLost;
  const bool writtenBlank = v == 0 || (v >= 10 && (flags & kMondai));
  // A space can also come from a value that is not blank: with kSuuji, 212 + 76 = 288 wraps to 32.
  if ((flags & kZero) && !writtenBlank && half == ' ') return CellFate::kUnsettled;  // "0 " is no pair
  value = static_cast<std::uint8_t>(ValueOfCellChar(half));
  return CellFate::kValue;
}

}  // namespace

std::vector<ZolmarSlotCells> ZolmarProblemsOf(const Bytes& file) {
  std::vector<ZolmarSlotCells> problems;
  std::size_t at = kHeaderSize;
  // An empty slot takes only its two status bytes and a full one 83, so a record's place is known
  // only by walking all those before it.
  for (int slot = 0; slot < kSlots && at + 2 <= file.size(); ++slot) {
    const auto status = static_cast<std::uint16_t>(file[at] | file[at + 1] << 8);
    at += 2;
    if (status == kEmpty) continue;
    if (at + kCells > file.size()) break;
    ZolmarSlotCells problem{slot, status, {}};
    std::copy_n(file.begin() + static_cast<long>(at), kCells, problem.cells.begin());
    problems.push_back(problem);
    at += kCells;
  }
  return problems;
}

std::optional<Bytes> ExpectedZolmarUpgrade(const Bytes& old) {
  if (old.size() > kSlots * kOldRecordSize || IsPlainText(old) || NearlyTheHeader(old, Version2Header()))
    return std::nullopt;
  Bytes out = Version2Header();
  // A partial record at the end is dropped: 100 bytes give two records.
  const std::size_t records = std::min<std::size_t>(kSlots, old.size() / kOldRecordSize);
  for (std::size_t k = 0; k < records; ++k) {
    const std::uint8_t* record = old.data() + k * kOldRecordSize;
    out.insert(out.end(), record, record + 2);
    if ((record[0] | record[1] << 8) == kEmpty) continue;
    // Row r is a group of five bytes: a cell in each nibble, the last one unused.
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        // For r = 1 and c = 3 this is byte 2 + 5 + 1 = 8, and the odd column takes its low nibble.
        const std::uint8_t byte = record[2 + 5 * r + c / 2];
        out.push_back(c % 2 == 0 ? byte >> 4 : byte & 0x0f);
      }
    }
  }
  return out;
}

Bytes ZolmarCollectionOf(const std::vector<ZolmarCells>& problems) {
  Bytes out = Version2Header();
  for (const ZolmarCells& cells : problems) {
    out.insert(out.end(), {kFromText, 0});
    out.insert(out.end(), cells.begin(), cells.end());
  }
  // Without problems the header stands alone; otherwise two-byte empty records fill the slots up
  // to 100.
  if (!problems.empty()) {
    for (std::size_t slot = problems.size(); slot < kSlots; ++slot) out.insert(out.end(), {kEmpty, 0});
  }
  return out;
}

std::optional<std::vector<ZolmarCells>> ExpectedZolmarReadBack(const Bytes& collection,
                                                               unsigned flags) {
  std::vector<ZolmarCells> problems;
  for (const ZolmarSlotCells& slot : ZolmarProblemsOf(collection)) {
    ZolmarCells cells{};
    bool lost = false;
    for (int i = 0; i < kCells; ++i) {
      const CellFate fate = ReadBack(flags, slot.cells[static_cast<std::size_t>(i)],
                                     cells[static_cast<std::size_t>(i)]);
      // One unsettled cell voids the whole prediction, whereas a lost row drops only its own
      // problem. The loop goes on after a lost row because a later cell may still be unsettled.
      if (fate == CellFate::kUnsettled) return std::nullopt;
      if (fate == CellFate::kRowLost) lost = true;
    }
    if (!lost) problems.push_back(cells);
  }
  return problems;
}

}  // namespace zeb::fuzz
