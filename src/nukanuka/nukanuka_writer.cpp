// The NukaNuka text writer: heading, optional rule lines and one line per row,
// half-width (one byte per cell) or full-width (two bytes per cell).

#include "nukanuka/nukanuka_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "nukanuka/nukanuka_file.h"
#include "settings/settings.h"
#include "text/text_line.h"

namespace zeb {
namespace {

constexpr std::string_view kFullSpace = "\x81\x40";      // "　"
constexpr std::string_view kFullZero = "\x82\x4f";       // "０"
constexpr std::string_view kFullWall = "\x81\xa1";       // "■"
constexpr std::string_view kFullWall2 = "\x81\xa3";      // "▲"
constexpr std::string_view kFullDot = "\x81\x45";        // "・"
constexpr std::string_view kFullSeparator = "\x81\x62";  // "｜"
constexpr std::string_view kFullCrossing = "\x81\x7b";   // "＋"
constexpr std::string_view kFullDash = "\x81\x7c";       // "－"

class CellWriter {
 public:
  explicit CellWriter(NukaNukaTextFlags flags) : flags_(flags), half_(flags & NUKTEXT_HANKAKU) {}

  void Append(std::string& line, std::uint8_t value) const {
    if (value == NUK_CELL_EMPTY || value == NUK_CELL_EMPTY2) return Blank(line);
    if (value == NUK_CELL_WALL) return Mark(line, "#", kFullWall);
    if (value == NUK_CELL_WALL2) return Mark(line, "+", kFullWall2);
    if (value == NUK_CELL_DOT || value == NUK_CELL_DOT2) return Mark(line, ".", kFullDot);
    if (value <= 9) {
      if (half_) {
        line += static_cast<char>('0' + value);
      } else {
        line += '\x82';  // "１" to "９"
        line += static_cast<char>(0x4f + value);
      }
    } else if (value <= 99) {
      if (half_) {
        // "A" (10) up to 0x7E (71), then the half-width katakana "ｱ" (72) to "ﾌ" (99).
        line += static_cast<char>(value <= 71 ? value + 0x37 : value + 0x69);
      } else {
        // Two half-width digits take the width of one full-width character.
        line += static_cast<char>('0' + value / 10);
        line += static_cast<char>('0' + value % 10);
      }
    }
    // Any other value has no meaning and writes nothing.
  }

 private:
  void Put(std::string& line, std::string_view half, std::string_view full) const {
    line += half_ ? half : full;
  }
  void Blank(std::string& line) const {
    if (flags_ & NUKTEXT_KUUHAKU)
      Put(line, " ", kFullSpace);
    else
      Put(line, "0", kFullZero);
  }
  // Walls and dots belong to the solution: blank for the problem only, a
  // zero when their marks are not wanted.
  void Mark(std::string& line, std::string_view half, std::string_view full) const {
    if (flags_ & NUKTEXT_MONDAI)
      Blank(line);
    else if (flags_ & NUKTEXT_KABE)
      Put(line, half, full);
    else
      Put(line, "0", kFullZero);
  }

  NukaNukaTextFlags flags_;
  bool half_;
};

std::string Heading(int slot) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return std::string(kNukaNukaHeading) + number;
}

// Dashes above the cells, spaces or crossings above the separators.
std::string RuleLine(int width, NukaNukaTextFlags flags) {
  const bool half = flags & NUKTEXT_HANKAKU;
  std::string line;
  for (int c = 0; c < width; ++c) {
    if (half) {
      line += " -";
    } else {
      line += kFullCrossing;
      line += kFullDash;
    }
  }
  line += half ? std::string_view(" ") : kFullCrossing;
  return line;
}

// Builds row lines from a table of every cell value's characters, made once
// per slot by CellWriter: a slot has up to 25500 cells.
class RowBuilder {
 public:
  explicit RowBuilder(NukaNukaTextFlags flags)
      : ruled_(flags & NUKTEXT_KEISEN),
        separator_(flags & NUKTEXT_HANKAKU ? std::string_view("|") : kFullSeparator) {
    const CellWriter writer(flags);
    std::string text;
    for (int value = 0; value < 256; ++value) {
      text.clear();
      writer.Append(text, static_cast<std::uint8_t>(value));
      CellForm& form = forms_[value];
      form.size = static_cast<std::uint8_t>(text.size());
      text.copy(form.bytes, text.size());
    }
  }

  // The line of one row of `width` cells (at most 100).
  std::string_view Build(const std::uint8_t* row, int width) {
    char* out = line_;
    if (ruled_) out = Put(out, separator_);
    for (int c = 0; c < width; ++c) {
      const CellForm& form = forms_[row[c]];
      out[0] = form.bytes[0];
      out[1] = form.bytes[1];
      out += form.size;
      if (ruled_) out = Put(out, separator_);
    }
    return std::string_view(line_, static_cast<std::size_t>(out - line_));
  }

 private:
  struct CellForm {
    char bytes[2] = {};
    std::uint8_t size = 0;
  };
  static char* Put(char* out, std::string_view bytes) {
    return std::copy(bytes.begin(), bytes.end(), out);
  }

  bool ruled_;
  std::string_view separator_;
  CellForm forms_[256];
  // The longest row, full-width and ruled, is 402 bytes.
  char line_[kLineBufferSize];
};

}  // namespace

void WriteNukaNukaSlot(TextSink& sink, File& collectionFile, int slot, NukaNukaTextFlags flags) {
  NukaNukaProblem record;
  if (!ReadNukaNukaRecordHeader(collectionFile, slot, record) || record.presence == 0) return;
  // A record wider than the row buffer comes from elsewhere and is not ours to
  // guess at; its length still lets the later slots be found.
  if (record.width == 0 || record.height == 0 || record.width > kNukaNukaMaxWidth) return;

  const int width = record.width;
  const bool ruled = flags & NUKTEXT_KEISEN;
  const std::string rule = ruled ? RuleLine(width, flags) : std::string();
  RowBuilder rows(flags);
  std::uint8_t row[kNukaNukaMaxWidth];
  for (int r = 0; r < record.height; ++r) {
    if (collectionFile.Read(row, width) != width) return;
    // The heading waits for the first row, so an unreadable problem leaves no trace.
    if (r == 0 && !sink.PutHeader(Heading(slot))) return;
    if (ruled && !sink.PutLine(rule)) return;
    if (!sink.PutLine(rows.Build(row, width))) return;
  }
  if (ruled) sink.PutLine(rule);
}

TextBlockSize NukaNukaTextBlockSize(NukaNukaTextFlags flags, int width, int height) {
  const bool ruled = flags & NUKTEXT_KEISEN;
  int gridBytes = ruled ? 2 * width + 1 : width;
  if (!(flags & NUKTEXT_HANKAKU)) gridBytes *= 2;
  const int gridLines = ruled ? 2 * height + 1 : height;
  const bool drawn = width > 0 && height > 0;
  return {drawn ? std::max(gridBytes, kNukaNukaHeaderBytes) : gridBytes, gridLines};
}

std::optional<TextBlockSize> MeasureNukaNukaSlot(File& collectionFile, int slot,
                                                 NukaNukaTextFlags flags) {
  NukaNukaProblem problem;
  if (!ReadNukaNukaRecordHeader(collectionFile, slot, problem) || problem.presence == 0)
    return std::nullopt;
  // The writer draws nothing for these, so they take no room either.
  if (problem.width > kNukaNukaMaxWidth) return std::nullopt;
  if (problem.width > 0 && problem.height > 0) {
    std::array<char, kNukaNukaMaxWidth> row;
    // The record header was just read: the first row follows.
    const bool firstRowReadable = collectionFile.Read(row.data(), problem.width) == problem.width;
    if (!firstRowReadable) return std::nullopt;
  }
  return NukaNukaTextBlockSize(flags, problem.width, problem.height);
}

}  // namespace zeb
