#include "formats/nukanuka_rows_format.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "formats/line_format_reader.h"
#include "formats/nukanuka_grid.h"
#include "formats/text_output.h"

namespace zeb {
namespace {

// A cell as a row gives it, before the grid knows whether it is a puzzle or
// the solution of the one before.
enum Mark : int { kBlank = -1, kWall = -2, kIsland = -3 };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A row holds no more cells than this: one more than a collection takes is
// enough to tell that it is too wide, and memory stays small for any line.
constexpr std::size_t kMostCellsHeld = kNukaNukaMaxWidth + 1;

// The count keeps the true width for the report while storing stops at the limit. Assemble
// compares widths before it copies cells, so a shortened row never gets into a grid.
void Push(std::vector<int>& cells, long& count, int cell) {
  if (cells.size() < kMostCellsHeld) cells.push_back(cell);
  ++count;
}

// The cells of one row: numbers separated by spaces, or one character per
// cell; `count` is how many there are (only the first kMostCellsHeld are kept).
// false when the line is no row (a heading).
bool ParseRow(std::string_view line, std::vector<int>& cells, long& count, bool& numbers) {
  cells.clear();
  count = 0;
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  if (line.empty()) return false;
  // Spaced: every blank-separated token a number or a mark.
  numbers = line.find(' ') != std::string_view::npos;
  // Tokens are tried first, so "12 5" is two cells. A token that is neither number nor mark undoes
  // this and the line is read by character: "1 #." then has four cells, its space being a blank
  // one.
  if (numbers) {
    for (std::size_t from = 0; from < line.size() && numbers;) {
      std::size_t space = line.find(' ', from);
      if (space == std::string_view::npos) space = line.size();
      const std::string_view token = line.substr(from, space - from);
      from = space + 1;
      if (token.empty()) continue;
      int value = 0;
      // Three digits are let through so that 100 is reported as a clue out of range. In this form
      // 0 stands for a blank cell.
      if (token.size() <= 3 && std::all_of(token.begin(), token.end(), IsDigit)) {
        std::from_chars(token.data(), token.data() + token.size(), value);
        Push(cells, count, value == 0 ? kBlank : value);
      } else if (token == "." || token == "-" || token == "_") {
        Push(cells, count, kBlank);
      } else if (token == "#" || token == "x") {
        Push(cells, count, kWall);
      } else if (token == "+") {
        Push(cells, count, kIsland);
      } else {
        numbers = false;
      }
    }
    if (numbers) return true;
    // Cells stored before the odd token must go, or the second pass would count them twice.
    cells.clear();
    count = 0;
  }
  for (char c : line) {
    if (IsDigit(c)) {
      // Here a 0 stays 0, and Assemble reports it as a clue that cannot be stored.
      Push(cells, count, c - '0');
    } else if (c == '.' || c == '-' || c == '_' || c == ' ') {
      Push(cells, count, kBlank);
    } else if (c == '#' || c == 'x') {
      Push(cells, count, kWall);
    } else if (c == '+') {
      Push(cells, count, kIsland);
    } else {
      return false;
    }
  }
  return true;
}

// Serves for a single row in block_, with height 1, and for a whole grid. In a row `cells` may be
// shorter than `width`; in a grid from Assemble it holds width times height cells.
struct Grid {
  long firstLine = 0;
  long width = 0;
  int height = 0;
  std::vector<int> cells;
};

class RowsReader : public LineFormatReader<NukaNukaProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(NukaNukaProblem& problem) override {
    std::string_view line;
    while (!ready_) {
      if (!NextLine(line)) {
        // After a failed read neither the gathered rows nor the held puzzle is handed out.
        if (failed()) return false;
        // The last block has no separator behind it. If closing it emits the puzzle before, the
        // new one stays in held_, and the next call finds the end again and emits it.
        EndBlock();
        if (!ready_ && held_) Emit();
        if (!ready_) return false;
        break;
      }
      std::vector<int>& row = row_;
      bool numbers = false;
      long count = 0;
      if (IsBlankLine(line) || !ParseRow(line, row, count, numbers)) {
        EndBlock();
        continue;
      }
      block_.push_back({lineNumber(), count, 1, row});
      // Leaves room for a size line and 256 rows, which is already one row too many, so dropping
      // the 258th line cannot change the verdict.
      if (block_.size() > kNukaNukaMaxHeight + 2) {
        // Beyond any storable grid: no need to hold more of it.
        block_.pop_back();
        tooTall_ = true;
      }
    }
    problem = std::move(*ready_);
    ready_.reset();
    return true;
  }

 private:
  // Emits at most one problem per block, and Next stops reading once ready_ is set, so ready_ is
  // not overwritten. Repeated blank lines act as one separator, and a block that Assemble refuses
  // leaves held_ waiting.
  void EndBlock() {
    if (block_.empty()) return;
    std::optional<Grid> grid = Assemble();
    block_.clear();
    tooTall_ = false;
    if (!grid) return;
    if (held_ && IsSolutionOf(*grid, *held_)) {
      // IsSolutionOf has ruled out marks in the puzzle, so the negative cells are its blanks:
      // puzzle 2.. with solution 2.# becomes 2, island, wall.
      for (std::size_t i = 0; i < grid->cells.size(); ++i)
        if (held_->cells[i] < 0) held_->cells[i] = grid->cells[i] == kWall ? kWall : kIsland;
      Emit();
      return;
    }
    if (held_) Emit();
    held_ = std::move(grid);
  }

  // The block as one grid, after an optional size line; reported and dropped
  // when it cannot be stored.
  std::optional<Grid> Assemble() {
    std::size_t first = 0;
    const Grid& head = block_.front();
    // Two positive numbers are a size line only when they match the rows below in either order,
    // such as "3 2" above two rows of three cells. Otherwise they are a row of the grid.
    if (block_.size() > 1 && head.width == 2 && head.cells[0] > 0 && head.cells[1] > 0) {
      const int a = head.cells[0];
      const int b = head.cells[1];
      const long rows = static_cast<long>(block_.size()) - 1;
      const long width = block_[1].width;
      if ((a == width && b == rows) || (b == width && a == rows)) first = 1;
    }
    Grid grid;
    grid.firstLine = block_[first].firstLine;
    grid.width = block_[first].width;
    grid.height = static_cast<int>(block_.size() - first);
    if (tooTall_) {
      // Not all rows were kept, so the report names 256 rather than the true height, unless the
      // width is already too large.
      Report(grid.firstLine, NukaNukaSizeProblem(grid.width, kNukaNukaMaxHeight + 1));
      return std::nullopt;
    }
    if (std::string cause = NukaNukaSizeProblem(grid.width, grid.height); !cause.empty()) {
      Report(grid.firstLine, cause);
      return std::nullopt;
    }
    for (std::size_t r = first; r < block_.size(); ++r) {
      if (block_[r].width != grid.width) {
        Report(block_[r].firstLine, "a row of " + std::to_string(block_[r].width) + " cells, " +
                                        std::to_string(grid.width) + " wanted");
        return std::nullopt;
      }
      for (int cell : block_[r].cells) {
        if (cell >= 0) {
          if (std::string cause = NukaNukaClueProblem(cell); !cause.empty()) {
            Report(block_[r].firstLine, cause);
            return std::nullopt;
          }
        }
        grid.cells.push_back(cell);
      }
    }
    return grid;
  }

  // Asks for the same size, the same clues in the same places and at least one wall. Without the
  // wall, a puzzle that appears twice would be taken for its own solution.
  static bool IsSolutionOf(const Grid& grid, const Grid& puzzle) {
    if (grid.width != puzzle.width || grid.height != puzzle.height) return false;
    bool wall = false;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
      const int a = grid.cells[i];
      const int b = puzzle.cells[i];
      if ((a > 0 || b > 0) && a != b) return false;
      wall = wall || a == kWall;
      if (b == kWall || b == kIsland) return false;  // the puzzle is itself marked
    }
    return wall;
  }

  // Needs a puzzle in held_ and leaves it empty. Positive cells have passed the clue check, so
  // they fit into a byte.
  void Emit() {
    std::vector<std::uint8_t> cells;
    cells.reserve(held_->cells.size());
    for (int cell : held_->cells)
      cells.push_back(cell > 0 ? static_cast<std::uint8_t>(cell)
                               : cell == kWall ? NUK_CELL_WALL : cell == kIsland ? NUK_CELL_DOT : NUK_CELL_EMPTY);
    ready_ = NukaNukaProblemOf(static_cast<int>(held_->width), held_->height, std::move(cells));
    held_.reset();
  }

  std::vector<Grid> block_;  // the rows since the last separator, one Grid each
  std::vector<int> row_;
  bool tooTall_ = false;
  std::optional<Grid> held_;  // a puzzle whose solution may come next
  std::optional<NukaNukaProblem> ready_;
};

class RowsWriter : public LineFormatWriter<NukaNukaProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const NukaNukaProblem& problem) override {
    // The reader needs this blank line to tell one block from the next.
    if (written_++ > 0) out_.Line("");
    // A single clue above 9 puts spaces into both grids, since a 12 in a row without spaces would
    // read back as two cells.
    const bool spaced = std::any_of(problem.cells.begin(), problem.cells.end(),
                                    [](std::uint8_t c) { return IsNukaNukaClue(c) && c > 9; });
    // The puzzle goes out without its walls, because the reader joins a solution only to an
    // unmarked puzzle.
    PutGrid(problem, spaced, false);
    if (HasNukaNukaSolution(problem)) {
      out_.Line("");
      PutGrid(problem, spaced, true);
    }
  }

 private:
  // A first row of two numbers that match the grid's size reads as a size
  // line ("2 5" above five rows of two): then the size line is written.
  static bool FirstRowReadsAsSize(const NukaNukaProblem& problem) {
    if (problem.width != 2 || problem.height < 2) return false;
    const int a = problem.cells[0];
    const int b = problem.cells[1];
    if (!IsNukaNukaClue(problem.cells[0]) || !IsNukaNukaClue(problem.cells[1])) return false;
    const int rows = problem.height - 1;
    return (a == 2 && b == rows) || (b == 2 && a == rows);
  }

  void PutGrid(const NukaNukaProblem& problem, bool spaced, bool solution) {
    if (FirstRowReadsAsSize(problem))
      out_.Line(std::to_string(problem.width) + " " + std::to_string(problem.height));
    for (int r = 0; r < problem.height; ++r) {
      // A row of one spaced number has no space to tell "12" from two
      // cells: a space before it does.
      std::string line = spaced && problem.width == 1 ? " " : "";
      for (int c = 0; c < problem.width; ++c) {
        const std::uint8_t cell = problem.cells[static_cast<std::size_t>(r * problem.width + c)];
        if (spaced && c > 0) line += ' ';
        if (IsNukaNukaClue(cell)) {
          line += std::to_string(cell);
        } else if (solution && IsNukaNukaWall(cell)) {
          line += '#';
        } else {
          line += '.';
        }
      }
      out_.Line(line);
    }
  }

  int written_ = 0;
};

}  // namespace

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaRowsReader(std::unique_ptr<File> text,
                                                                      const ReadContext& context) {
  return std::make_unique<RowsReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaRowsWriter(File& out, const WriteOptions& options) {
  return std::make_unique<RowsWriter>(out, options);
}

}  // namespace zeb
