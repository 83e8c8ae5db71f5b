#include "zolmar/formats/zolmar_rows_format.h"

#include <optional>

#include "format_kit/block_sections.h"
#include "format_kit/line_format_reader.h"
#include "format_kit/text_output.h"
#include "zolmar/formats/zolmar_row_gatherer.h"
#include "zolmar/formats/zolmar_solution_pairing.h"

namespace zeb {
namespace {

enum class RowKind { kNoRow, kRow, kBadRow };

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// A row is cells, optionally separated by blanks, also in groups of three
// ("406  205  000"). A line of other characters is a heading or a separator.
RowKind ParseRow(std::string_view line, std::uint8_t* cells, int& count) {
  count = 0;
  for (char c : line) {
    if (IsSpace(c)) continue;
    const int v = ZolmarCellOf(c);
    if (v < 0) return RowKind::kNoRow;
    if (count < 9) cells[count] = static_cast<std::uint8_t>(v);
    ++count;
  }
  if (count == 0) return RowKind::kNoRow;
  return count == 9 ? RowKind::kRow : RowKind::kBadRow;
}

class RowsReader : public LineFormatReader<ZolmarProblem> {
 public:
  RowsReader(std::unique_ptr<File> text, const ReadContext& context)
      : LineFormatReader(std::move(text), context),
        gatherer_([this](long line, std::string cause) { Report(line, std::move(cause)); }) {}

  bool Next(ZolmarProblem& problem) override {
    std::string_view line;
    while (NextLine(line)) {
      if (const BlockSection section = BlockSectionOf(line); section != BlockSection::kNone) {
        gatherer_.Break();
        const bool ready = section != BlockSection::kSolution && pairing_.Flush(problem);
        section_ = section;
        if (ready) return true;
        continue;
      }
      if (section_ == BlockSection::kBegin || section_ == BlockSection::kOther) continue;
      std::uint8_t cells[9];
      int count = 0;
      const RowKind kind = ParseRow(line, cells, count);
      if (kind == RowKind::kNoRow) {
        // A blank line may part the bands of a grid.
        const int rows = gatherer_.rows();
        if (IsBlankLine(line) && (rows == 3 || rows == 6)) continue;
        gatherer_.Break();
        // Only blank lines may stand between a puzzle and its solution.
        if (!IsBlankLine(line) && pairing_.Flush(problem)) return true;
        continue;
      }
      if (kind == RowKind::kBadRow)
        Report(lineNumber(), "a row of " + std::to_string(count) + " cells, 9 wanted");
      if (!gatherer_.Add(lineNumber(), cells, kind == RowKind::kBadRow)) continue;
      std::string cause;
      const bool ready = pairing_.Take(gatherer_.puzzle(), section_ == BlockSection::kSolution, problem, cause);
      if (!cause.empty()) Report(gatherer_.firstLine(), cause);
      if (ready) return true;
    }
    if (failed()) return false;
    gatherer_.Break();
    return pairing_.Flush(problem);
  }

 private:
  ZolmarRowGatherer gatherer_;
  ZolmarSolutionPairing pairing_;
  BlockSection section_ = BlockSection::kNone;
};

class RowsWriter : public LineFormatWriter<ZolmarProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const ZolmarProblem& problem) override {
    if (written_++ > 0) out_.Line("");
    const std::string cells = ZolmarGivens(problem, '.');
    // A full grid right after a puzzle that it solves reads as that solution;
    // a line of words between keeps it a puzzle of its own.
    ZolmarDigits digits{};
    ParseZolmarCells(cells, digits);
    if (previous_ && SolvesZolmarPuzzle(*previous_, digits)) out_.Line("next puzzle:");
    previous_ = ZolmarProblemOf(digits);
    for (int row = 0; row < 9; ++row) out_.Line(std::string_view(cells).substr(9 * row, 9));
  }

 private:
  int written_ = 0;
  std::optional<ZolmarProblem> previous_;  // the givens of the last problem written
};

}  // namespace

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarRowsReader(std::unique_ptr<File> text,
                                                                  const ReadContext& context) {
  return std::make_unique<RowsReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarRowsWriter(File& out, const WriteOptions& options) {
  return std::make_unique<RowsWriter>(out, options);
}

}  // namespace zeb
