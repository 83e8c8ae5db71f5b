#include "formats/zolmar_line_format.h"

#include <array>

#include "formats/line_format_reader.h"
#include "formats/text_output.h"
#include "formats/zolmar_grid.h"

namespace zeb {
namespace {

// What ZolmarCellOf says of each byte, looked up once: the bytes that can
// begin a puzzle line are its cells, so the many other lines of a large text
// are passed over at the cost of one look-up, and a puzzle line costs one
// look-up a cell.
const std::array<signed char, 256>& CellValues() {
  static const std::array<signed char, 256> table = [] {
    std::array<signed char, 256> values{};
    for (int c = 0; c < 256; ++c) values[c] = static_cast<signed char>(ZolmarCellOf(static_cast<char>(c)));
    return values;
  }();
  return table;
}

class LineReader : public LineFormatReader<ZolmarProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(ZolmarProblem& problem) override {
    std::string_view line;
    const std::array<signed char, 256>& cells = CellValues();
    const auto cell = [&](char c) { return cells[static_cast<unsigned char>(c)]; };
    while (NextLine(line)) {
      // Lines that begin with no cell are headings or comments.
      if (line.empty() || cell(line[0]) < 0) continue;
      ZolmarDigits digits;
      std::size_t n = 0;
      while (n < line.size() && n <= kZolmarCells && cell(line[n]) >= 0) {
        if (n < kZolmarCells) digits[n] = static_cast<std::uint8_t>(cell(line[n]));
        ++n;
      }
      if (n == kZolmarCells && (n == line.size() || line[n] != ',')) {
        problem = ZolmarProblemOf(digits);
        return true;
      }
      Report(lineNumber(), n > kZolmarCells    ? "a line of more than 81 cells"
                           : n == kZolmarCells ? "a line of 81 cells followed by a comma"
                                               : "a line of " + std::to_string(n) + " cells, 81 wanted");
    }
    return false;
  }
};

class LineWriter : public LineFormatWriter<ZolmarProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const ZolmarProblem& problem) override { out_.Line(ZolmarGivens(problem, '.')); }
};

}  // namespace

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarLineReader(std::unique_ptr<File> text,
                                                                  const ReadContext& context) {
  return std::make_unique<LineReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarLineWriter(File& out, const WriteOptions& options) {
  return std::make_unique<LineWriter>(out, options);
}

}  // namespace zeb
