#include "formats/zolmar_line_format.h"

#include "formats/line_format_reader.h"
#include "formats/text_output.h"
#include "formats/zolmar_grid.h"

namespace zeb {
namespace {

// The bytes that can begin a puzzle line, as a table, so that the many other
// lines of a large text are passed over at the cost of one look-up.
constexpr std::array<bool, 256> kCellBytes = [] {
  std::array<bool, 256> table{};
  for (char c : std::string_view("123456789.0-*_x")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

class LineReader : public LineFormatReader<ZolmarProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(ZolmarProblem& problem) override {
    std::string_view line;
    while (NextLine(line)) {
      // Lines that begin with no cell are headings or comments.
      if (line.empty() || !kCellBytes[static_cast<unsigned char>(line[0])]) continue;
      ZolmarDigits digits;
      std::size_t n = 0;
      while (n < line.size() && n <= kZolmarCells && kCellBytes[static_cast<unsigned char>(line[n])]) {
        if (n < kZolmarCells) digits[n] = static_cast<std::uint8_t>(ZolmarCellOf(line[n]));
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
