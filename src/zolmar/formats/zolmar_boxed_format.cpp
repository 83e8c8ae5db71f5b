#include "zolmar/formats/zolmar_boxed_format.h"

#include <algorithm>
#include <optional>

#include "format_kit/line_format_reader.h"
#include "format_kit/text_output.h"
#include "zolmar/formats/zolmar_row_gatherer.h"

namespace zeb {
namespace {

enum class LineKind { kOther, kBlank, kRule, kRow, kBadRow };

bool IsRuleChar(char c) { return c == '-' || c == '+' || c == '|' || c == '*' || c == '=' || c == ' '; }

// A row has "|" between its boxes; blanks between cells are optional. A line
// of "-", "+" and "|" alone rules off a band.
LineKind Classify(std::string_view line, std::uint8_t* cells, int& count) {
  count = 0;
  if (IsBlankLine(line)) return LineKind::kBlank;
  // Without a "|" a line is no row: a rule or another line. Most lines of a
  // text in another format are such, and the search for "|" is one memchr.
  if (line.find('|') == std::string_view::npos)
    return std::all_of(line.begin(), line.end(), IsRuleChar) ? LineKind::kRule : LineKind::kOther;
  bool rule = true;
  bool bar = false;
  bool cellsOnly = true;
  for (char c : line) {
    if (!IsRuleChar(c)) rule = false;
    if (c == '|') {
      bar = true;
    } else if (c != ' ' && c != '\t') {
      const int v = ZolmarCellOf(c);
      if (v < 0) {
        cellsOnly = false;
        continue;
      }
      if (count < 9) cells[count] = static_cast<std::uint8_t>(v);
      ++count;
    }
  }
  // "-" is a blank too: a row of them with "|" between its boxes is no rule,
  // which crosses the bars with "+" or has more dashes than a row has cells.
  if (rule && !(bar && count == 9 && line.find_first_of("+=*") == std::string_view::npos)) return LineKind::kRule;
  if (!bar || !cellsOnly) return LineKind::kOther;
  return count == 9 ? LineKind::kRow : LineKind::kBadRow;
}

class BoxedReader : public LineFormatReader<ZolmarProblem> {
 public:
  BoxedReader(std::unique_ptr<File> text, const ReadContext& context)
      : LineFormatReader(std::move(text), context),
        gatherer_([this](long line, std::string cause) { Report(line, std::move(cause)); }) {}

  bool Next(ZolmarProblem& problem) override {
    std::string_view line;
    while (NextLine(line)) {
      std::uint8_t cells[9];
      int count = 0;
      const LineKind kind = Classify(line, cells, count);
      if (kind == LineKind::kRule) continue;
      if (kind == LineKind::kBlank || kind == LineKind::kOther) {
        gatherer_.Break();
        // Only blank and ruled lines may stand between a puzzle and its solution.
        if (kind == LineKind::kOther && held_) return Emit(problem);
        continue;
      }
      if (kind == LineKind::kBadRow)
        Report(lineNumber(), "a row of " + std::to_string(count) + " cells, 9 wanted");
      if (!gatherer_.Add(lineNumber(), cells, kind == LineKind::kBadRow)) continue;
      const ZolmarDigits& grid = gatherer_.puzzle();
      if (held_ && AddZolmarSolution(*held_, grid)) return Emit(problem);
      if (held_) {
        Emit(problem);
        held_ = ZolmarProblemOf(grid);
        return true;
      }
      held_ = ZolmarProblemOf(grid);
    }
    if (!failed()) gatherer_.Break();
    return held_ && !failed() ? Emit(problem) : false;
  }

 private:
  bool Emit(ZolmarProblem& problem) {
    problem = *held_;
    held_.reset();
    return true;
  }

  ZolmarRowGatherer gatherer_;
  std::optional<ZolmarProblem> held_;  // a puzzle whose solution may come next
};

class BoxedWriter : public LineFormatWriter<ZolmarProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const ZolmarProblem& problem) override {
    if (written_++ > 0) out_.Line("");
    const std::string givens = ZolmarGivens(problem, '.');
    // A grid of nine full rows after a puzzle without a solution reads as that
    // solution when it agrees with it; a line of words between keeps it a
    // puzzle of its own.
    ZolmarDigits digits{};
    if (unsolved_ && ParseZolmarCells(givens, digits) && AddZolmarSolution(*unsolved_, digits))
      out_.Line("next puzzle:");
    PutGrid(givens);
    const std::string solution = ZolmarSolution(problem);
    unsolved_.reset();
    if (!solution.empty()) {
      out_.Line("");
      PutGrid(solution);
    } else {
      unsolved_ = problem;
    }
  }

 private:
  void PutGrid(const std::string& cells) {
    for (int row = 0; row < 9; ++row) {
      if (row == 3 || row == 6) out_.Line("-------+-------+-------");
      std::string line;
      for (int column = 0; column < 9; ++column) {
        if (column == 3 || column == 6) line += " |";
        line += ' ';
        line += cells[9 * row + column];
      }
      out_.Line(line);
    }
  }

  int written_ = 0;
  std::optional<ZolmarProblem> unsolved_;  // the last problem, when it was written without a solution
};

}  // namespace

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarBoxedReader(std::unique_ptr<File> text,
                                                                   const ReadContext& context) {
  return std::make_unique<BoxedReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarBoxedWriter(File& out, const WriteOptions& options) {
  return std::make_unique<BoxedWriter>(out, options);
}

}  // namespace zeb
