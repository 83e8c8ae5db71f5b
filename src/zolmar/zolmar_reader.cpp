// The ZOLMAR text reader. It needs no headers, ruled lines or fixed layout:
// any nine lines that each carry at least nine cell characters in their first
// 38 bytes form a problem, and an empty line drops a half-gathered one.

#include "zolmar/zolmar_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/shift_jis.h"
#include "text/text_line.h"
#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

// The characters of its own that a grid line may begin with.
bool IsZolmarLineStartByte(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'I') || (b >= 'a' && b <= 'i') || b == ' ';
}

bool IsZolmarLineStartPair(unsigned char lead, unsigned char trail) {
  return IsFullWidthDigitOrSpace(lead, trail) ||
         (lead == 0x82 && trail >= 0x60 && trail <= 0x68) ||  // Ａ-Ｉ
         (lead == 0x82 && trail >= 0x81 && trail <= 0x89);    // ａ-ｉ
}
constexpr int kRows = 9;
constexpr int kColumns = 9;

// What each byte is to the reader, looked up rather than tested, since every
// candidate line's window passes through here.
enum ByteClass : std::uint8_t { kOther, kCell, kLead };

constexpr std::array<ByteClass, 256> MakeByteClasses() {
  std::array<ByteClass, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    const bool cell = b == ' ' || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'I') ||
                      (b >= 'a' && b <= 'i');
    classes[b] = IsLeadByte(static_cast<unsigned char>(b)) ? kLead : cell ? kCell : kOther;
  }
  return classes;
}
constexpr std::array<ByteClass, 256> kByteClasses = MakeByteClasses();

bool IsHalfWidthCell(unsigned char b) { return kByteClasses[b] == kCell; }

// The half-width character that a full-width cell character stands for, or 0.
unsigned char HalfWidthOf(unsigned char lead, unsigned char trail) {
  if (lead == 0x81 && trail == 0x40) return ' ';                                // full-width space
  if (lead != 0x82) return 0;
  if (trail >= 0x4F && trail <= 0x58) return static_cast<unsigned char>('0' + trail - 0x4F);  // ０-９
  if (trail >= 0x60 && trail <= 0x68) return static_cast<unsigned char>('A' + trail - 0x60);  // Ａ-Ｉ
  if (trail >= 0x81 && trail <= 0x89) return static_cast<unsigned char>('a' + trail - 0x81);  // ａ-ｉ
  return 0;
}

std::uint8_t CellValue(unsigned char b) {
  if (b >= '1' && b <= '9') return static_cast<std::uint8_t>(b - '0');
  if (b >= 'A' && b <= 'I') return static_cast<std::uint8_t>(b - 'A' + 11);
  if (b >= 'a' && b <= 'i') return static_cast<std::uint8_t>(b - 'a' + 21);
  return 0;  // space and "0"
}

long WindowOf(long length) { return std::min<long>(length, kZolmarLineWindow); }

// Takes the first nine cell characters of a normalised line as one row. A
// full-width character at the window's end spills its half-width form one
// byte past the window, so the scan goes one byte further.
bool TakeRow(const char* line, long length, std::uint8_t* row) {
  const long end = std::min<long>(length, kZolmarLineWindow + 1);
  int taken = 0;
  for (long i = 0; i < end && taken < kColumns; ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (IsHalfWidthCell(b)) row[taken++] = CellValue(b);
  }
  return taken == kColumns;
}

// The problem being gathered and the collection it goes into.
class ProblemGatherer {
 public:
  explicit ProblemGatherer(File& collection) : collection_(collection) {}

  void DropRows() { rows_ = 0; }
  int problems() const { return problems_; }

  // Adds one row; a ninth row completes a problem, which is written at once.
  // false when writing it failed.
  bool AddRow(const std::uint8_t* row) {
    std::copy_n(row, kColumns, slot_.begin() + kZolmarStatusSize + kColumns * rows_);
    if (++rows_ < kRows) return true;
    rows_ = 0;
    slot_[0] = ZOL_STATUS_FROM_TEXT;
    slot_[1] = 0;
    const auto size = static_cast<long>(slot_.size());
    if (collection_.Write(slot_.data(), size) != size) return false;
    ++problems_;
    return true;
  }

  // Marks the slots after the last problem empty, so the collection holds 100.
  bool FillEmptySlots() {
    std::vector<std::uint8_t> empty;
    for (int slot = problems_; slot < kZolmarSlots; ++slot) {
      empty.push_back(ZOL_STATUS_EMPTY);
      empty.push_back(0);
    }
    const auto size = static_cast<long>(empty.size());
    return collection_.Write(empty.data(), size) == size;
  }

 private:
  File& collection_;
  std::array<std::uint8_t, kZolmarStatusSize + kZolmarCells> slot_{};
  int rows_ = 0;
  int problems_ = 0;
};

bool IsEmptyLine(const char* line, long length) {
  return length >= 2 && line[0] == '\r' && line[1] == '\n';
}

// The row a line gives, or false when the line is no grid line.
bool RowOfLine(char* line, long length, int zeroOption, std::uint8_t* row) {
  const ZolmarLine kind = ClassifyZolmarLine(line, length, zeroOption);
  if (kind != ZolmarLine::kRow && kind != ZolmarLine::kLongRow) return false;
  if (zeroOption) StripInsertedZeros(length, line);
  return TakeRow(line, length, row);
}

// The first two bytes of the lines that IsPuzzleLineChar accepts for ZOLMAR.
const LineStarts& RowStarts() {
  static const LineStarts starts([](unsigned char first, unsigned char second) {
    const unsigned char start[2] = {first, second};
    return IsPuzzleLineChar(ZolmarLineStart(), start) != 0;
  });
  return starts;
}

// What NormalizeZolmarLine would count, without rewriting anything.
int CountZolmarCells(const char* line, long length) {
  const long window = WindowOf(length);
  int cells = 0;
  for (long i = 0; i < window;) {
    const auto b = static_cast<unsigned char>(line[i]);
    const ByteClass kind = kByteClasses[b];
    if (kind == kLead) {
      if (i + 1 < length && HalfWidthOf(b, static_cast<unsigned char>(line[i + 1]))) ++cells;
      i += 2;
      continue;
    }
    if (kind == kCell) {
      ++cells;
    } else if (b == '\r' && i + 1 < window && line[i + 1] == '\n') {
      break;
    }
    ++i;
  }
  return cells;
}

}  // namespace

const LineStartRule& ZolmarLineStart() {
  static constexpr LineStartRule rule{IsZolmarLineStartByte, IsZolmarLineStartPair};
  return rule;
}

int NormalizeZolmarLine(long length, char* buffer) {
  const long window = WindowOf(length);
  int cells = 0;
  for (long i = 0; i < window;) {
    const auto b = static_cast<unsigned char>(buffer[i]);
    const ByteClass kind = kByteClasses[b];
    if (kind == kLead) {
      // A pair that starts at the window's last byte is converted whole, as
      // long as its second byte is part of the line.
      const unsigned char half =
          i + 1 < length ? HalfWidthOf(b, static_cast<unsigned char>(buffer[i + 1])) : 0;
      buffer[i] = '|';
      if (i + 1 < length) buffer[i + 1] = half ? static_cast<char>(half) : '|';
      if (half) ++cells;
      i += 2;
      continue;
    }
    if (kind == kCell) {
      ++cells;
    } else {
      if (b == '\r' && i + 1 < window && buffer[i + 1] == '\n') break;
      buffer[i] = '|';
    }
    ++i;
  }
  return cells;
}

ZolmarLine ClassifyZolmarLine(char* line, long length, int zeroOption) {
  if (!IsPuzzleLineChar(ZolmarLineStart(), reinterpret_cast<const unsigned char*>(line))) return ZolmarLine::kNoRow;
  // Every cell character has a byte of its own in the window, so a shorter
  // line is ruled out before the window is rewritten.
  const bool endsInCrLf = length >= 2 && line[length - 2] == '\r' && line[length - 1] == '\n';
  if (std::min(length - (endsInCrLf ? 2 : 0), WindowOf(length)) < kColumns) return ZolmarLine::kNoRow;
  const int cells = NormalizeZolmarLine(length, line);
  const int needed = zeroOption ? 2 * kColumns : kColumns;
  if (cells < kColumns) return ZolmarLine::kNoRow;
  if (cells < needed) return ZolmarLine::kShortRow;
  return cells == needed ? ZolmarLine::kRow : ZolmarLine::kLongRow;
}

void StripInsertedZeros(long length, char* buffer) {
  const long window = WindowOf(length);
  for (long i = 0; i + 1 < window;) {
    const auto first = static_cast<unsigned char>(buffer[i]);
    const auto second = static_cast<unsigned char>(buffer[i + 1]);
    const bool zeroPrefix = first == '0' && second != ' ' && IsHalfWidthCell(second);
    const bool twoSpaces = first == ' ' && second == ' ';
    if (zeroPrefix || twoSpaces) {
      buffer[i] = '|';
      i += 2;
    } else {
      ++i;
    }
  }
}

TextReadResult ReadZolmarText(File& collectionFile, File& textFile, int zeroOption) {
  LineScanner text(textFile, LineRule::kCrLfPieces);
  return ReadZolmarText(collectionFile, text, zeroOption);
}

TextReadResult ReadZolmarText(File& collectionFile, LineScanner& text, int zeroOption) {
  // One byte more than a line can take, so that the byte after every line is
  // a known zero and never a leftover of an earlier, longer line.
  char line[kLineBufferSize + 1];
  ProblemGatherer gatherer(collectionFile);
  TextReadResult result;
  const int needed = zeroOption ? 2 * kColumns : kColumns;
  const LineStarts& rowStarts = RowStarts();
  std::string_view piece;
  for (;;) {
    if (!text.NextWanted(piece, rowStarts)) {
      if (text.failed()) result.end = TextReadEnd::kTextReadFailed;
      break;
    }
    const long length = static_cast<long>(piece.size());
    if (IsEmptyLine(piece.data(), length)) {
      gatherer.DropRows();
      continue;
    }
    // The scanner has passed over every line that IsPuzzleLineChar rules
    // out; most of the rest are ruled out here, in the text's own block,
    // before anything is copied or rewritten.
    if (CountZolmarCells(piece.data(), length) < needed) continue;
    std::memcpy(line, piece.data(), piece.size());
    line[length] = '\0';
    std::uint8_t row[kColumns];
    if (!RowOfLine(line, length, zeroOption, row)) continue;
    if (!gatherer.AddRow(row)) {
      result.end = TextReadEnd::kCollectionWriteFailed;
      break;
    }
    if (gatherer.problems() == kZolmarSlots) {
      result.end = TextReadEnd::kCollectionFull;
      break;
    }
  }
  result.problems = gatherer.problems();
  if (result.end == TextReadEnd::kEndOfText && result.problems > 0 &&
      !gatherer.FillEmptySlots())
    result.end = TextReadEnd::kCollectionWriteFailed;
  return result;
}

}  // namespace zeb
