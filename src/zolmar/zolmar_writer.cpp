// The ZOLMAR text writers: a header line, then the 9x9 grid, optionally framed
// by ruled lines, in the half-width or the full-width layout.

#include "zolmar/zolmar_writer.h"

#include <cstdio>
#include <string>

#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

constexpr int kRows = 9;
constexpr int kColumns = 9;

// "*ZOLMAR 問題番号" and the slot number plus one in three digits.
std::string HeaderLine(int slot) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return std::string("*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86") + number;
}

// Every ruled line of the half-width layout; with inserted zeros each cell is
// two columns wide, so each segment is the full-width "－".
std::string HankakuRuledLine(ZolmarTextFlags flags) {
  const char* segment = (flags & ZOLTEXT_ZERO) ? "\x81\x7c" : "-";
  std::string line = "+";
  for (int c = 0; c < kColumns; ++c) line.append(segment).push_back('+');
  return line;
}

std::string HankakuCellLine(ZolmarTextFlags flags, const std::uint8_t* row) {
  const bool ruled = flags & ZOLTEXT_KEISEN;
  std::string line;
  char bytes[2];
  for (int c = 0; c < kColumns; ++c) {
    if (ruled) line.push_back('|');
    line.append(bytes, ZeroPrefixChar(flags, row[c], bytes));
    line.append(bytes, CellChar(flags, row[c], bytes));
  }
  if (ruled) line.push_back('|');
  return line;
}

// Ruled line i (0-9) of the full-width layout: "＝" at the box edges, "－"
// between the rows inside a box, "＋" at every crossing.
std::string ZenkakuRuledLine(int i) {
  const char* segment = i % 3 == 0 ? "\x81\x81" : "\x81\x7c";  // ＝ or －
  std::string line = "\x81\x7b";                               // ＋
  for (int c = 0; c < kColumns; ++c) line.append(segment).append("\x81\x7b");
  return line;
}

std::string ZenkakuCellLine(ZolmarTextFlags flags, const std::uint8_t* row) {
  const bool ruled = flags & ZOLTEXT_KEISEN;
  std::string line;
  char bytes[2];
  for (int c = 0; c < kColumns; ++c) {
    if (ruled) line.append(c % 3 == 0 ? "\x81\x61" : "\x81\x62");  // ∥ at box edges, else ｜
    line.append(bytes, CellChar(flags, row[c], bytes));
  }
  if (ruled) line.append("\x81\x61");  // ∥
  return line;
}

bool WriteLines(TextSink& sink, const ZolmarProblem& problem, int slot, ZolmarTextFlags flags) {
  const bool hankaku = flags & ZOLTEXT_HANKAKU;
  if (!sink.PutHeader(HeaderLine(slot))) return false;
  const std::string hankakuRule = HankakuRuledLine(flags);
  for (int i = 0; i <= kRows; ++i) {
    if ((flags & ZOLTEXT_KEISEN) && !sink.PutLine(hankaku ? hankakuRule : ZenkakuRuledLine(i)))
      return false;
    if (i == kRows) break;
    const std::uint8_t* row = problem.cells.data() + kColumns * i;
    if (!sink.PutLine(hankaku ? HankakuCellLine(flags, row) : ZenkakuCellLine(flags, row)))
      return false;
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

}  // namespace zeb
