/*
 * Reads and writes boards as a fixed sequence of lines. In the reader, Next feeds lines to Take,
 * which moves `step_` from the title through type, rows and columns to the grid, and leaves a
 * finished board in `ready_` for Next to hand out. A fault in the lines before the grid skips
 * everything up to the next title; a fault in the grid sets `bad_`, and the remaining rows are
 * still counted. The writer puts out the same sequence.
 */
#include "nukanuka/formats/nukanuka_pzprv3_format.h"

#include <charconv>
#include <optional>
#include <vector>

#include "format_kit/line_format_reader.h"
#include "nukanuka/formats/nukanuka_grid.h"
#include "format_kit/text_output.h"

namespace zeb {
namespace {

// Nine characters at most, so the value fits even a 32-bit long. The whole text must be used:
// "12a" is refused. A minus sign does pass, and the callers' range checks turn "-5" away.
bool ParseNumber(std::string_view text, long& value) {
  if (text.empty() || text.size() > 9) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A board goes line by line through these steps; the one-line form is cut at
// each "/" into the same lines.
class Pzprv3Reader : public LineFormatReader<NukaNukaProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(NukaNukaProblem& problem) override {
    // A faulty board leaves `ready_` empty, so the loop goes on to the next board instead of
    // ending the text.
    while (!ready_) {
      std::string_view line;
      if (!NextLine(line)) {
        if (!failed() && step_ != Step::kSeek && step_ != Step::kAfter)
          Report(start_, "the board is cut short");
        return false;
      }
      line = TrimBlanks(line);
      // "pzprv3/nurikabe/1/3/2 . #/" is cut into "pzprv3", "nurikabe", "1", "3" and "2 . #". The
      // last "/" adds no empty line, because `from` is then at the end.
      if (line.rfind("pzprv3/", 0) == 0) {
        // The one-line form: every "/" ends a line of the board.
        for (std::size_t from = 0; from < line.size();) {
          std::size_t slash = line.find('/', from);
          if (slash == std::string_view::npos) slash = line.size();
          Take(line.substr(from, slash - from));
          from = slash + 1;
        }
        // A one-line board has to end on its line; without this step the lines after it would be
        // taken as its missing rows.
        if (step_ != Step::kSeek && step_ != Step::kAfter) {
          Report(start_, "the board is cut short");
          step_ = Step::kAfter;
        }
      } else {
        Take(line);
      }
    }
    problem = std::move(*ready_);
    // Moving out of an optional does not empty it: without the reset, the next call would hand out
    // the moved-from problem.
    ready_.reset();
    return true;
  }

 private:
  enum class Step { kSeek, kType, kRows, kColumns, kGrid, kAfter };

  void Take(std::string_view line) {
    line = TrimBlanks(line);
    // Tested before the step, so a title starts a new board even in the middle of another, and a
    // short board cannot swallow the one after it.
    if (line == "pzprv3") {
      if (step_ != Step::kSeek && step_ != Step::kAfter) Report(start_, "the board is cut short");
      step_ = Step::kType;
      start_ = lineNumber();
      return;
    }
    switch (step_) {
      case Step::kSeek:
        // Blank and comment lines may stand before the first title. Anything else is reported
        // once, since kAfter then ignores lines up to a title.
        if (!line.empty() && !IsCommentLine(line)) {
          Report(lineNumber(), "not a pzprv3 board");
          step_ = Step::kAfter;
        }
        return;
      case Step::kAfter:
        return;  // what the editors keep after a board
      case Step::kType:
        if (line != "nurikabe") {
          Report(lineNumber(), "a board of " + std::string(line) + ", not nurikabe");
          step_ = Step::kAfter;
          return;
        }
        step_ = Step::kRows;
        return;
      case Step::kRows:
      case Step::kColumns: {
        long value = 0;
        if (!ParseNumber(line, value)) {
          Report(lineNumber(), "not a number of " + std::string(step_ == Step::kRows ? "rows" : "columns"));
          step_ = Step::kAfter;
          return;
        }
        if (step_ == Step::kRows) {
          height_ = value;
          step_ = Step::kColumns;
          return;
        }
        width_ = value;
        // Checked here, once both numbers are known. A height of at least 1 is also what lets the
        // row count below reach its end.
        if (std::string cause = NukaNukaSizeProblem(width_, height_); !cause.empty()) {
          Report(lineNumber(), cause);
          step_ = Step::kAfter;
          return;
        }
        cells_.clear();
        bad_ = false;
        row_ = 0;
        step_ = Step::kGrid;
        return;
      }
      case Step::kGrid:
        TakeRow(line);
        // Rows are counted even when the board is bad, so that its end is found where it belongs.
        // An empty line counts too, as a row of 0 cells.
        if (++row_ == height_) {
          step_ = Step::kAfter;
          if (!bad_) ready_ = NukaNukaProblemOf(static_cast<int>(width_), static_cast<int>(height_), cells_);
        }
        return;
    }
  }

  void TakeRow(std::string_view line) {
    long count = 0;
    for (std::size_t from = 0; from < line.size();) {
      std::size_t space = line.find(' ', from);
      if (space == std::string_view::npos) space = line.size();
      const std::string_view cell = line.substr(from, space - from);
      from = space + 1;
      // Runs of spaces and a space at the end give empty pieces, which are no cells.
      if (cell.empty()) continue;
      ++count;
      // Cells past the width are counted for the message but not stored; after a fault nothing
      // more is stored or reported for this board.
      if (bad_ || count > width_) continue;
      TakeCell(cell);
    }
    if (!bad_ && count != width_) {
      Report(lineNumber(), "a row of " + std::to_string(count) + " cells, " + std::to_string(width_) + " wanted");
      bad_ = true;
    }
  }

  // Either adds exactly one cell or sets `bad_`, so a board that ends without a fault has width
  // times height cells.
  void TakeCell(std::string_view cell) {
    long clue = 0;
    std::string cause;
    if (cell == ".") {
      cells_.push_back(NUK_CELL_EMPTY);
    } else if (cell == "#") {
      cells_.push_back(NUK_CELL_WALL);
    } else if (cell == "+") {
      cells_.push_back(NUK_CELL_DOT);
    } else if (cell == "-" || cell == "?") {
      cause = "an unknown clue (\"" + std::string(cell) + "\") cannot be stored";
    } else if (ParseNumber(cell, clue)) {
      cause = NukaNukaClueProblem(clue);
      if (cause.empty()) cells_.push_back(static_cast<std::uint8_t>(clue));
    } else {
      cause = "\"" + std::string(cell) + "\" is no cell";
    }
    if (!cause.empty()) {
      Report(lineNumber(), cause);
      bad_ = true;
    }
  }

  Step step_ = Step::kSeek;
  long start_ = 0;
  long width_ = 0;
  long height_ = 0;
  long row_ = 0;
  bool bad_ = false;
  std::vector<std::uint8_t> cells_;
  std::optional<NukaNukaProblem> ready_;
};

class Pzprv3Writer : public LineFormatWriter<NukaNukaProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const NukaNukaProblem& problem) override {
    out_.Line("pzprv3");
    out_.Line("nurikabe");
    out_.Line(std::to_string(problem.height));
    out_.Line(std::to_string(problem.width));
    for (int r = 0; r < problem.height; ++r) {
      std::string line;
      for (int c = 0; c < problem.width; ++c) {
        const std::uint8_t cell = problem.cells[static_cast<std::size_t>(r * problem.width + c)];
        // Whatever is no clue, wall or dot is written as a blank. The cells 3, empty, wall give "3
        // . # ", with a space at the end that the reader skips.
        if (IsNukaNukaClue(cell)) {
          line += std::to_string(cell);
        } else if (IsNukaNukaWall(cell)) {
          line += '#';
        } else if (IsNukaNukaDot(cell)) {
          line += '+';
        } else {
          line += '.';
        }
        line += ' ';
      }
      out_.Line(line);
    }
  }
};

}  // namespace

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaPzprv3Reader(std::unique_ptr<File> text,
                                                                        const ReadContext& context) {
  return std::make_unique<Pzprv3Reader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaPzprv3Writer(File& out,
                                                                        const WriteOptions& options) {
  return std::make_unique<Pzprv3Writer>(out, options);
}

}  // namespace zeb
