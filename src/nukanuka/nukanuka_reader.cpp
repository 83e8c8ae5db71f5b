// Reading problems from text into a NukaNuka collection.

#include "nukanuka/nukanuka_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_problem.h"
#include "settings/run_context.h"
#include "text/text_line.h"

namespace zeb {
namespace {

// The characters of its own that a grid line may begin with.
bool IsNukaNukaLineStartByte(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 0x41 && b <= 0x7E) ||
         (b >= 0xB1 && b <= 0xCC) ||  // half-width katakana ｱ-ﾌ
         b == '#' || b == '?' || b == ' ' || b == '.';
}

bool IsNukaNukaLineStartPair(unsigned char lead, unsigned char trail) {
  if (IsFullWidthDigitOrSpace(lead, trail)) return true;
  if (lead != 0x81) return false;
  return trail == 0xA1 || trail == 0xA3 || trail == 0xA0 || trail == 0x45;  // ■ ▲ □ ・
}
constexpr int kMaxHeight = 255;

using Byte = unsigned char;

// The full-width characters that a grid line may hold: cells and ruling.
bool IsFullWidthLineChar(Byte lead, Byte trail) {
  if (lead == 0x82) return trail >= 0x4f && trail <= 0x58;  // "０" to "９"
  if (lead == 0x86) return trail == 0xa4;                   // a ruled-line character
  if (lead != 0x81) return false;
  switch (trail) {
    case 0x40:  // "　"
    case 0xa1:  // "■"
    case 0xa3:  // "▲"
    case 0xa0:  // "□"
    case 0x45:  // "・"
    case 0x7b:  // "＋"
    case 0x96:  // "＊"
    case 0x62:  // "｜"
    case 0x61:  // "∥"
    case 0x7c:  // "－"
    case 0x81:  // "＝"
      return true;
    default:
      return false;
  }
}

// The single bytes that a grid line may hold, as a table: validation looks at
// every byte of every line of the text.
constexpr std::array<bool, 256> kHalfWidthLineBytes = [] {
  std::array<bool, 256> table{};
  for (int b = '0'; b <= '9'; ++b) table[b] = true;
  for (int b = 0x41; b <= 0x7e; ++b) table[b] = true;
  for (int b = 0xb1; b <= 0xcc; ++b) table[b] = true;  // half-width katakana
  for (char b : {'#', '+', '?', ' ', '.'}) table[static_cast<Byte>(b)] = true;
  return table;
}();

#if defined(__SSE2__)
// The bytes of kHalfWidthLineBytes among the 16 at `p`, one bit each, by
// ranges and single values rather than by looking each byte up.
unsigned HalfWidthLineBytesMask(const Byte* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto within = [v](char low, char high) {
    const __m128i offset = _mm_sub_epi8(v, _mm_set1_epi8(low));
    const __m128i span = _mm_set1_epi8(static_cast<char>(high - low));
    return _mm_cmpeq_epi8(_mm_min_epu8(offset, span), offset);
  };
  const auto is = [v](char b) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(b)); };
  const __m128i ranges =
      _mm_or_si128(_mm_or_si128(within('0', '9'), within(0x41, 0x7e)),
                   within(static_cast<char>(0xb1), static_cast<char>(0xcc)));
  const __m128i singles = _mm_or_si128(_mm_or_si128(is('#'), is('+')),
                                       _mm_or_si128(_mm_or_si128(is('?'), is(' ')), is('.')));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(ranges, singles)));
}
#endif

// The first byte at or after `i` that is not in kHalfWidthLineBytes, or
// `length`: every byte of a long line of prose is looked at until the one that
// rules it out, so they go many at a time.
long SkipHalfWidthLineBytes(const Byte* line, long i, long length) {
#if defined(__SSE2__)
  for (; i + 16 <= length; i += 16) {
    const unsigned others = ~HalfWidthLineBytesMask(line + i) & 0xFFFF;
    if (others) return i + std::countr_zero(others);
  }
#endif
  while (i < length && kHalfWidthLineBytes[line[i]]) ++i;
  return i;
}

// The two half-width bytes that replace a recognised pair, or nullptr.
const char* HalfWidthForm(Byte first, Byte second) {
  if (first == ' ' && second == ' ') return "0|";
  if (first == 0x82) {
    if (second == 0x4f) return "0|";  // "０"
    if (second >= 0x50 && second <= 0x58) {
      static constexpr const char* kDigits[] = {"1|", "2|", "3|", "4|", "5|",
                                                "6|", "7|", "8|", "9|"};
      return kDigits[second - 0x50];  // "１" to "９"
    }
    return nullptr;
  }
  if (first == 0x86) return second == 0xa4 ? "||" : nullptr;
  if (first != 0x81) return nullptr;
  switch (second) {
    case 0x40:  // "　"
    case 0xa0:  // "□"
      return "0|";
    case 0xa1:  // "■"
      return "#|";
    case 0xa3:  // "▲"
      return "+|";
    case 0x45:  // "・"
      return ".|";
    case 0x7b:  // "＋"
    case 0x96:  // "＊"
    case 0x62:  // "｜"
    case 0x61:  // "∥"
      return "||";
    case 0x7c:  // "－"
    case 0x81:  // "＝"
      return "-|";
    default:
      return nullptr;
  }
}

bool GivesFullWidthCell(Byte b) {
  return (b >= '0' && b <= '9') || b == '#' || b == '+' || b == '.';
}

// The cells of one grid line, at most 100, by the reader's cell table.
int TakeCells(const Byte* line, long length, bool fullWidth, bool recogniseRules,
              std::uint8_t* cells) {
  int n = 0;
  for (long i = 0; i < length && n < kNukaNukaMaxWidth; ++i) {
    const Byte b = line[i];
    if (b == '0') {
      cells[n++] = NUK_CELL_EMPTY;
    } else if (b == '#') {
      cells[n++] = NUK_CELL_WALL;
    } else if (b == '+') {
      cells[n++] = NUK_CELL_WALL2;
    } else if (b == '.') {
      cells[n++] = NUK_CELL_DOT;
    } else if (recogniseRules && (b == '|' || b == '-')) {
      // a separator or a dash of the ruling
    } else if (fullWidth) {
      if (b < '1' || b > '9') continue;
      // Numbers from 10 on are two half-width digits in the full-width layout.
      if (i + 1 < length && line[i + 1] >= '0' && line[i + 1] <= '9') {
        cells[n++] = static_cast<std::uint8_t>(10 * (b - '0') + (line[i + 1] - '0'));
        ++i;
      } else {
        cells[n++] = static_cast<std::uint8_t>(b - '0');
      }
    } else if (b >= '1' && b <= '9') {
      cells[n++] = static_cast<std::uint8_t>(b - '0');
    } else if (b >= 0x41 && b <= 0x7e) {
      cells[n++] = static_cast<std::uint8_t>(b - 0x37);  // 10 to 71; "|" is 69
    } else if (b >= 0xb1 && b <= 0xcc) {
      cells[n++] = static_cast<std::uint8_t>(b - 0x69);  // 72 to 99
    } else if (b == ' ') {
      cells[n++] = NUK_CELL_EMPTY;
    }
  }
  return n;
}

// The problem being read: a provisional record header at the end of the
// collection, then its rows, each exactly as wide as the first.
class ProblemRecord {
 public:
  explicit ProblemRecord(File& collection) : collection_(collection) {}

  bool open() const { return width_ > 0; }

  // Appends one row of `n` cells (n > 0). false when a write failed.
  bool AddRow(const std::uint8_t* cells, int n) {
    if (height_ == kMaxHeight) return true;  // a height byte holds no more
    if (!open()) {
      const std::uint8_t provisional[kNukaNukaRecordHeaderSize] = {1, 0, 0, 0};
      if (collection_.Write(provisional, kNukaNukaRecordHeaderSize) != kNukaNukaRecordHeaderSize) return false;
      width_ = n;
    }
    std::uint8_t row[kNukaNukaMaxWidth] = {};  // a short row is padded with empty cells
    std::copy_n(cells, std::min(n, width_), row);
    if (collection_.Write(row, width_) != width_) return false;
    ++height_;
    return true;
  }

  // Writes the final record header over the provisional one of slot `slot`
  // and returns to the end of the collection. false on a failure.
  bool End(int slot) {
    const std::uint8_t header[kNukaNukaRecordHeaderSize] = {1, 0, static_cast<std::uint8_t>(width_),
                                                    static_cast<std::uint8_t>(height_)};
    width_ = 0;
    height_ = 0;
    return SeekNukaNukaSlot(collection_, slot) &&
           collection_.Write(header, kNukaNukaRecordHeaderSize) == kNukaNukaRecordHeaderSize &&
           collection_.Seek(0, SeekOrigin::kEnd) >= 0;
  }

 private:
  File& collection_;
  int width_ = 0;
  int height_ = 0;
};

bool IsEmptyLine(const char* line, long length) {
  return length >= 2 && line[0] == '\r' && line[1] == '\n';
}

// The first two bytes of the lines that IsPuzzleLineChar accepts for NukaNuka.
const LineStarts& RowStarts() {
  static const LineStarts starts([](unsigned char first, unsigned char second) {
    const Byte start[2] = {first, second};
    return IsPuzzleLineChar(NukaNukaLineStart(), start) != 0;
  });
  return starts;
}

// Empty records for the slots from `count` on, so the file holds all 50.
bool FillEmptySlots(File& collection, int count) {
  const std::uint8_t empty[kNukaNukaSlots * kNukaNukaRecordHeaderSize] = {};
  const long size = static_cast<long>(kNukaNukaSlots - count) * kNukaNukaRecordHeaderSize;
  return size == 0 || collection.Write(empty, size) == size;
}

}  // namespace

const LineStartRule& NukaNukaLineStart() {
  static constexpr LineStartRule rule{IsNukaNukaLineStartByte, IsNukaNukaLineStartPair};
  return rule;
}

bool ValidateNukaNukaLine(long length, bool& fullWidth, const char* text) {
  const auto* line = reinterpret_cast<const Byte*>(text);
  for (long i = 0; i < length;) {
    i = SkipHalfWidthLineBytes(line, i, length);
    if (i == length) break;
    // No byte of the table begins a CR LF or a full-width character.
    if (i + 1 >= length) return false;
    if (line[i] == '\r' && line[i + 1] == '\n') return true;
    if (!IsFullWidthLineChar(line[i], line[i + 1])) return false;
    fullWidth = true;
    i += 2;
  }
  return true;
}

bool NormalizeNukaNukaLine(long length, char* text) {
  auto* line = reinterpret_cast<Byte*>(text);
  for (long i = 0; i + 1 < length;) {
    const char* form = HalfWidthForm(line[i], line[i + 1]);
    if (!form) {
      ++i;
      continue;
    }
    line[i] = static_cast<Byte>(form[0]);
    line[i + 1] = static_cast<Byte>(form[1]);
    i += 2;
  }
  return std::any_of(line, line + std::max(length, 0L), GivesFullWidthCell);
}

TextReadResult ReadNukaNukaText(File& collectionFile, File& textFile, int keisenOption) {
  LineScanner text(textFile, LineRule::kCrLfPieces);
  return ReadNukaNukaText(collectionFile, text, keisenOption);
}

TextReadResult ReadNukaNukaText(File& collectionFile, LineScanner& text, int keisenOption) {
  const bool recogniseRules = keisenOption != 0;
  ProblemRecord problem(collectionFile);
  TextReadResult result;
  bool fullWidth = false;
  // One byte more than a line, so that the byte after the shortest line reads
  // as no character.
  char line[kLineBufferSize + 1] = {};
  const LineStarts& rowStarts = RowStarts();
  std::string_view piece;
  for (;;) {
    if (!text.NextWanted(piece, rowStarts)) {
      if (text.failed()) return {result.problems, TextReadEnd::kTextReadFailed};
      break;
    }
    const long length = static_cast<long>(piece.size());
    if (IsEmptyLine(piece.data(), length)) {
      if (problem.open()) {
        if (!problem.End(result.problems))
          return {result.problems, TextReadEnd::kCollectionWriteFailed};
        if (++result.problems == kNukaNukaSlots)
          return {result.problems, TextReadEnd::kCollectionFull};
      }
      fullWidth = false;
      continue;
    }
    // The scanner has passed over every line that IsPuzzleLineChar rules out;
    // the rest are validated in the text's own block, and only a grid line is
    // copied to be rewritten.
    if (!ValidateNukaNukaLine(length, fullWidth, piece.data())) continue;
    std::memcpy(line, piece.data(), piece.size());
    line[length] = '\0';
    if (fullWidth && !NormalizeNukaNukaLine(length, line)) continue;

    std::uint8_t cells[kNukaNukaMaxWidth];
    const int n =
        TakeCells(reinterpret_cast<const Byte*>(line), length, fullWidth, recogniseRules, cells);
    // A line that gives no cell is no row: it would make a height without a width.
    if (n == 0) continue;
    if (!problem.AddRow(cells, n)) return {result.problems, TextReadEnd::kCollectionWriteFailed};
  }

  if (problem.open()) {
    if (!problem.End(result.problems)) return {result.problems, TextReadEnd::kCollectionWriteFailed};
    ++result.problems;
  }
  if (result.problems > 0 && !FillEmptySlots(collectionFile, result.problems))
    return {result.problems, TextReadEnd::kCollectionWriteFailed};
  return result;
}

}  // namespace zeb
