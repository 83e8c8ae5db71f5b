// The ZOLMAR text writers: a header line, then the 9x9 grid, optionally framed
// by ruled lines, in the half-width or the full-width layout.

#include "zolmar/zolmar_writer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "text/text_line.h"
#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

constexpr int kRows = 9;
constexpr int kColumns = 9;

// One line being built. The longest line is 38 bytes (full-width with ruled
// lines); the buffer has the room of a text line.
class Line {
 public:
  void Add(char byte) { bytes_[size_++] = byte; }
  void Add(const char* bytes, int count) {
    for (int k = 0; k < count; ++k) bytes_[size_++] = bytes[k];  // a character or two
  }
  void Add(const char (&pair)[3]) { Add(pair, 2); }  // a double-byte character
  std::string_view view() const { return {bytes_, static_cast<std::size_t>(size_)}; }

 private:
  char bytes_[kLineBufferSize];
  int size_ = 0;
};

// "*ZOLMAR 問題番号" and the slot number plus one in three digits.
void HeaderLine(int slot, Line& line) {
  line.Add(kZolmarHeading.data(), static_cast<int>(kZolmarHeading.size()));
  char number[16];
  line.Add(number, std::snprintf(number, sizeof number, "%03d", slot + 1));
}

// Every ruled line of the half-width layout; with inserted zeros each cell is
// two columns wide, so each segment is the full-width "－".
void HankakuRuledLine(ZolmarTextFlags flags, Line& line) {
  line.Add('+');
  for (int c = 0; c < kColumns; ++c) {
    if (flags & ZOLTEXT_ZERO) {
      line.Add("\x81\x7c");  // －
    } else {
      line.Add('-');
    }
    line.Add('+');
  }
}

void HankakuCellLine(ZolmarTextFlags flags, const std::uint8_t* row, Line& line) {
  const bool ruled = flags & ZOLTEXT_KEISEN;
  char bytes[2];
  for (int c = 0; c < kColumns; ++c) {
    if (ruled) line.Add('|');
    line.Add(bytes, ZeroPrefixChar(flags, row[c], bytes));
    line.Add(bytes, CellChar(flags, row[c], bytes));
  }
  if (ruled) line.Add('|');
}

// Ruled line i (0-9) of the full-width layout: "＝" at the box edges, "－"
// between the rows inside a box, "＋" at every crossing.
void ZenkakuRuledLine(int i, Line& line) {
  line.Add("\x81\x7b");  // ＋
  for (int c = 0; c < kColumns; ++c) {
    line.Add(i % 3 == 0 ? "\x81\x81" : "\x81\x7c");  // ＝ or －
    line.Add("\x81\x7b");
  }
}

void ZenkakuCellLine(ZolmarTextFlags flags, const std::uint8_t* row, Line& line) {
  const bool ruled = flags & ZOLTEXT_KEISEN;
  char bytes[2];
  for (int c = 0; c < kColumns; ++c) {
    if (ruled) line.Add(c % 3 == 0 ? "\x81\x61" : "\x81\x62");  // ∥ at box edges, else ｜
    line.Add(bytes, CellChar(flags, row[c], bytes));
  }
  if (ruled) line.Add("\x81\x61");  // ∥
}

bool WriteLines(TextSink& sink, const ZolmarProblem& problem, int slot, ZolmarTextFlags flags) {
  const bool hankaku = flags & ZOLTEXT_HANKAKU;
  const bool ruled = flags & ZOLTEXT_KEISEN;
  Line header;
  HeaderLine(slot, header);
  if (!sink.PutHeader(header.view())) return false;
  for (int i = 0; i <= kRows; ++i) {
    if (ruled) {
      Line rule;
      if (hankaku) {
        HankakuRuledLine(flags, rule);
      } else {
        ZenkakuRuledLine(i, rule);
      }
      if (!sink.PutLine(rule.view())) return false;
    }
    if (i == kRows) break;
    const std::uint8_t* row = problem.cells.data() + kColumns * i;
    Line cells;
    if (hankaku) {
      HankakuCellLine(flags, row, cells);
    } else {
      ZenkakuCellLine(flags, row, cells);
    }
    if (!sink.PutLine(cells.view())) return false;
  }
  return true;
}

void WriteSlot(TextSink& sink, File& collectionFile, int slot, ZolmarTextFlags flags) {
  ZolmarProblem problem;
  if (ReadZolmarSlot(collectionFile, slot, problem)) WriteLines(sink, problem, slot, flags);
}

}  // namespace

// Each writer keeps to its own layout, whatever the caller left in the
// layout bit.
void WriteZolmarHankaku(TextSink& sink, File& collectionFile, int slot, ZolmarTextFlags flags) {
  WriteSlot(sink, collectionFile, slot, flags | ZOLTEXT_HANKAKU);
}

void WriteZolmarZenkaku(TextSink& sink, File& collectionFile, int slot, ZolmarTextFlags flags) {
  WriteSlot(sink, collectionFile, slot, flags & ~ZOLTEXT_HANKAKU);
}

void WriteZolmarSlot(TextSink& sink, File& collectionFile, int slot, ZolmarTextFlags flags) {
  WriteSlot(sink, collectionFile, slot, flags);
}

bool WriteZolmarProblem(TextSink& sink, const ZolmarProblem& problem, int slot,
                        ZolmarTextFlags flags) {
  return WriteLines(sink, problem, slot, flags);
}

// The characters of single cells, shared by both layouts.
namespace {

// The half-width character of a cell before the full-width layout widens it.
// Bytes past the letters come from values that only an upgraded old file can
// hold (10, 20, 30 and up); they are computed, not guarded, so every byte
// value has one fixed rendering.
unsigned char HalfWidthCell(ZolmarTextFlags flags, std::uint8_t value) {
  const bool spaceForBlank = (flags & ZOLTEXT_KUUHAKU) || !(flags & ZOLTEXT_HANKAKU);
  const unsigned char blank = spaceForBlank ? ' ' : '0';
  if (value == 0) return blank;
  if (value <= 9) return static_cast<unsigned char>('0' + value);
  if (flags & ZOLTEXT_MONDAI) return blank;
  const bool letters = flags & ZOLTEXT_SUUJI;
  if (value <= 19) return static_cast<unsigned char>(value + (letters ? 54 : 38));
  return static_cast<unsigned char>(value + (letters ? 76 : 28));
}

// The double-byte form of a half-width cell character.
void WidenCell(ZolmarTextFlags flags, unsigned char half, char* out) {
  unsigned char lead = 0x82;
  unsigned char trail;
  if (half == ' ') {
    if (flags & ZOLTEXT_KUUHAKU) {
      lead = 0x81;  // full-width space
      trail = 0x40;
    } else {
      trail = 0x4F;  // ０
    }
  } else if (half >= '0' && half <= '9') {
    trail = static_cast<unsigned char>(0x4F + (half - '0'));  // ０-９
  } else if (half >= 'A' && half <= 'I') {
    trail = static_cast<unsigned char>(0x60 + (half - 'A'));  // Ａ-Ｉ
  } else if (half >= 'a' && half <= 'h') {
    trail = static_cast<unsigned char>(0x81 + (half - 'a'));  // ａ-ｈ
  } else {
    trail = 0x89;  // ｉ, also for every byte without a full-width form of its own
  }
  out[0] = static_cast<char>(lead);
  out[1] = static_cast<char>(trail);
}

}  // namespace

int CellChar(ZolmarTextFlags flags, std::uint8_t value, char* out) {
  const unsigned char half = HalfWidthCell(flags, value);
  if (flags & ZOLTEXT_HANKAKU) {
    out[0] = static_cast<char>(half);
    return 1;
  }
  WidenCell(flags, half, out);
  return 2;
}

int ZeroPrefixChar(ZolmarTextFlags flags, std::uint8_t value, char* out) {
  if (!(flags & ZOLTEXT_ZERO)) return 0;
  const char blank = (flags & ZOLTEXT_KUUHAKU) ? ' ' : '0';
  // A cell written blank gets a second blank; a written digit or letter a "0".
  const bool writtenBlank = value == 0 || (value >= 10 && (flags & ZOLTEXT_MONDAI));
  out[0] = writtenBlank ? blank : '0';
  return 1;
}

TextBlockSize ZolmarTextBlockSize(ZolmarTextFlags flags) {
  const bool ruled = flags & ZOLTEXT_KEISEN;
  int gridBytes;
  if (flags & ZOLTEXT_HANKAKU) {
    gridBytes = 9 + (flags & ZOLTEXT_ZERO ? 9 : 0) + (ruled ? 10 : 0);
  } else {
    gridBytes = ruled ? 38 : 18;
  }
  // The header is wider than the plainest grid; counting it keeps the headers
  // of neighbouring problems from overprinting each other.
  return {std::max(gridBytes, kZolmarHeaderBytes), ruled ? 19 : 9};
}

std::optional<TextBlockSize> MeasureZolmarSlot(File& collectionFile, int slot,
                                               ZolmarTextFlags flags) {
  // Reading the whole slot first keeps a slot whose cells are cut short from
  // leaving a blank block where the writer then draws nothing.
  ZolmarProblem problem;
  if (!ReadZolmarSlot(collectionFile, slot, problem)) return std::nullopt;
  return ZolmarTextBlockSize(flags);
}

}  // namespace zeb
