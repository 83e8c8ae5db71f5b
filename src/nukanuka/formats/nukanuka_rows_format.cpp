#include "nukanuka/formats/nukanuka_rows_format.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <optional>
#include <vector>

#include "format_kit/block_sections.h"
#include "format_kit/line_format_reader.h"
#include "nukanuka/formats/nukanuka_grid.h"
#include "format_kit/text_output.h"

namespace zeb {
namespace {

// A cell as a row gives it, before the grid knows whether it is a puzzle or
// the solution of the one before.
enum Mark : int { kBlank = -1, kWall = -2, kIsland = -3 };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWallLetter(char c) { return c == 'x' || c == 'X'; }
// A letter that stands for a clue of 10-35 ("A" or "a" is 10).
int LetterClue(char c) { return 10 + ((c >= 'a' ? c - 'a' : c - 'A')); }

// A row holds no more cells than this: one more than a collection takes is
// enough to tell that it is too wide, and memory stays small for any line.
constexpr std::size_t kMostCellsHeld = kNukaNukaMaxWidth + 1;

// One way of reading a line as a row: its cells, how many there are (only the
// first kMostCellsHeld are kept), and whether the line reads this way at all.
struct RowReading {
  bool valid = false;
  long count = 0;
  std::vector<int> cells;

  void Push(int cell) {
    if (cells.size() < kMostCellsHeld) cells.push_back(cell);
    ++count;
  }
};

// Numbers and marks separated by spaces: "0 5 . 12 x A".
RowReading ReadSpaced(std::string_view line) {
  RowReading row;
  if (line.find(' ') == std::string_view::npos && line.find('\t') == std::string_view::npos) return row;
  for (std::size_t from = 0; from < line.size();) {
    std::size_t space = line.find_first_of(" \t", from);
    if (space == std::string_view::npos) space = line.size();
    const std::string_view token = line.substr(from, space - from);
    from = space + 1;
    if (token.empty()) continue;
    int value = 0;
    if (token.size() <= 3 && std::all_of(token.begin(), token.end(), IsDigit)) {
      std::from_chars(token.data(), token.data() + token.size(), value);
      row.Push(value == 0 ? kBlank : value);
    } else if (token == "." || token == "-" || token == "_") {
      row.Push(kBlank);
    } else if (token == "#" || (token.size() == 1 && IsWallLetter(token[0]))) {
      row.Push(kWall);
    } else if (token == "+") {
      row.Push(kIsland);
    } else if (token.size() == 1 && IsLetter(token[0])) {
      row.Push(LetterClue(token[0]));
    } else {
      return {};
    }
  }
  row.valid = row.count > 0;
  return row;
}

// One character per cell, a space a blank. A letter is a clue only where no
// other clue stands beside it: two clues side by side would share an island,
// so a run of letters is a word of a heading, not a row.
RowReading ReadCharacters(std::string_view line, bool& spaceBlanks) {
  RowReading row;
  spaceBlanks = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (IsDigit(c)) {
      row.Push(c - '0');
    } else if (c == '.' || c == '-' || c == '_') {
      row.Push(kBlank);
    } else if (c == ' ') {
      spaceBlanks = true;
      row.Push(kBlank);
    } else if (c == '#' || IsWallLetter(c)) {
      row.Push(kWall);
    } else if (c == '+') {
      row.Push(kIsland);
    } else if (IsLetter(c)) {
      const auto clue = [](char n) { return IsDigit(n) || (IsLetter(n) && !IsWallLetter(n)); };
      const bool joined = (i > 0 && clue(line[i - 1])) || (i + 1 < line.size() && clue(line[i + 1]));
      if (joined) return {};
      row.Push(LetterClue(c));
    } else {
      return {};
    }
  }
  row.valid = row.count > 0;
  return row;
}

// A line as it may belong to a grid: both readings, decided for the whole
// grid once it has ended.
struct Line {
  long number = 0;
  RowReading spaced;
  RowReading characters;
  bool spaceBlanks = false;  // the character reading takes spaces for blanks
  bool allBlank = false;     // only spaces: a row of blanks, or a separator
  bool evenlySpaced = false;  // cells parted by single blanks, none before the first: numbers, not positions
};

// The line as a possible row; false when it is no row (a heading).
bool ParseLine(std::string_view line, Line& parsed) {
  std::string_view trimmed = line;
  while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
  parsed.allBlank = trimmed.empty();
  if (parsed.allBlank) {
    if (line.find('\t') != std::string_view::npos) return false;
    parsed.characters.valid = true;
    parsed.characters.count = static_cast<long>(line.size());
    parsed.characters.cells.assign(std::min(line.size(), kMostCellsHeld), kBlank);
    parsed.spaceBlanks = true;
    return true;
  }
  parsed.spaced = ReadSpaced(trimmed);
  parsed.evenlySpaced = parsed.spaced.valid && trimmed.front() != ' ' && trimmed.front() != '\t' &&
                        trimmed.find("  ") == std::string_view::npos;
  // A space-blank row keeps its trailing spaces: they are cells too.
  parsed.characters = line.find('\t') == std::string_view::npos ? ReadCharacters(line, parsed.spaceBlanks)
                                                                 : RowReading{};
  return parsed.spaced.valid || parsed.characters.valid;
}

struct Grid {
  long firstLine = 0;
  long width = 0;
  int height = 0;
  std::vector<int> cells;
};

enum class Reading { kSpaced, kCharacters };

const RowReading& ReadingOf(const Line& line, Reading reading) {
  return reading == Reading::kSpaced ? line.spaced : line.characters;
}

// Whether every line of [first, last) reads as `reading` with one width. A
// grid with spaces for blanks may have lost its trailing spaces, so there
// rows may fall short of the widest: only where the spaced reading of its
// lines disagrees, as it does when spaces stand for cells.
bool ReadsAs(const std::vector<Line>& lines, std::size_t first, std::size_t last, Reading reading,
             long& width) {
  if (first >= last) return false;
  width = 0;
  bool spaceBlanks = false;
  long spacedWidth = 0;
  bool spacedAgree = true;
  for (std::size_t i = first; i < last; ++i) {
    const RowReading& row = ReadingOf(lines[i], reading);
    if (!row.valid) return false;
    width = std::max(width, row.count);
    if (lines[i].allBlank || !lines[i].spaceBlanks) continue;
    spaceBlanks = true;
    const RowReading& spaced = lines[i].spaced;
    if (!spaced.valid || (spacedWidth != 0 && spaced.count != spacedWidth)) spacedAgree = false;
    spacedWidth = spaced.count;
  }
  const bool mayFallShort = reading == Reading::kCharacters && spaceBlanks && !spacedAgree;
  for (std::size_t i = first; i < last; ++i) {
    const long count = ReadingOf(lines[i], reading).count;
    if (count != width && !mayFallShort) return false;
  }
  return true;
}

class RowsReader : public LineFormatReader<NukaNukaProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(NukaNukaProblem& problem) override {
    std::string_view line;
    while (ready_.empty()) {
      if (!NextLine(line)) {
        if (failed()) return false;
        EndBlock();
        if (ready_.empty() && held_) Emit();
        if (ready_.empty()) return false;
        break;
      }
      if (const BlockSection section = BlockSectionOf(line); section != BlockSection::kNone) {
        EnterSection(section);
        continue;
      }
      if (section_ == BlockSection::kBegin || section_ == BlockSection::kOther) continue;
      Line parsed;
      parsed.number = lineNumber();
      if (line.empty()) {
        EndBlock();
        continue;
      }
      if (!ParseLine(line, parsed) || PartsGrids(parsed)) {
        EndBlock();
        continue;
      }
      block_.push_back(std::move(parsed));
      if (block_.size() > kNukaNukaMaxHeight + 3) {
        // Beyond any storable grid: no need to hold more of it.
        block_.pop_back();
        tooTall_ = true;
      }
    }
    problem = std::move(ready_.front());
    ready_.pop_front();
    return true;
  }

 private:
  // Whether a line of spaces ends the grid above it: it does unless it is as
  // wide as the rows of a grid that takes spaces for blanks.
  bool PartsGrids(const Line& line) const {
    if (!line.allBlank || block_.empty()) return false;
    return line.characters.count != block_.back().characters.count || IsGridOfItsOwn(0, block_.size());
  }

  void EnterSection(BlockSection section) {
    EndBlock();
    if (section != BlockSection::kSolution && held_) Emit();
    section_ = section;
  }

  void EndBlock() {
    if (!block_.empty()) {
      if (tooTall_) {
        const Line& head = block_.front();
        Report(head.number,
               NukaNukaSizeProblem(std::max(head.spaced.count, head.characters.count), kNukaNukaMaxHeight + 1));
      } else {
        AssembleBlock(0, block_.size());
      }
    }
    block_.clear();
    tooTall_ = false;
  }

  // The reading in which the lines [first, last) make one grid, if any.
  std::optional<Reading> GridReading(std::size_t first, std::size_t last) const {
    long width = 0;
    for (Reading reading : {Reading::kSpaced, Reading::kCharacters})
      if (ReadsAs(block_, first, last, reading, width)) return reading;
    return std::nullopt;
  }

  // Whether the lines [first, last) are rows of one width, one character a
  // cell, some with spaces for blanks: a grid whose rows of blanks are lines
  // of spaces.
  bool IsSpaceGrid(std::size_t first, std::size_t last) const {
    bool spaceBlanks = false;
    for (std::size_t i = first; i < last; ++i) {
      const Line& line = block_[i];
      if (!line.characters.valid || line.characters.count != block_[first].characters.count) return false;
      spaceBlanks = spaceBlanks || (line.spaceBlanks && !line.allBlank);
    }
    return spaceBlanks;
  }

  // The runs of lines between lines of spaces in [first, last).
  std::vector<std::pair<std::size_t, std::size_t>> Runs(std::size_t first, std::size_t last) const {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t from = first; from < last;) {
      while (from < last && block_[from].allBlank) ++from;
      std::size_t to = from;
      while (to < last && !block_[to].allBlank) ++to;
      if (to > from) runs.emplace_back(from, to);
      from = to;
    }
    return runs;
  }

  // Whether the run reads as a grid of its own without taking spaces for cells.
  bool IsGridOfItsOwn(std::size_t first, std::size_t last) const {
    if (IsSizeLine(first, last)) ++first;
    const std::optional<Reading> reading = GridReading(first, last);
    if (!reading) return false;
    for (std::size_t i = first; i < last; ++i)
      if (*reading == Reading::kSpaced ? !block_[i].evenlySpaced : block_[i].spaceBlanks) return false;
    return true;
  }

  // The lines [first, last), which may hold lines of spaces: those part
  // grids, unless the rows read as one grid with spaces for blanks, where a
  // line of spaces as wide as the rows is a row of blanks.
  void AssembleBlock(std::size_t first, std::size_t last) {
    const std::vector<std::pair<std::size_t, std::size_t>> runs = Runs(first, last);
    if (runs.empty()) return;
    const std::size_t inner = runs.front().first;
    const std::size_t outer = runs.back().second;
    const bool apart = std::all_of(runs.begin(), runs.end(),
                                   [this](const auto& run) { return IsGridOfItsOwn(run.first, run.second); });
    if (runs.size() == 1 && (apart || (first == inner && last == outer))) return AssembleGrid(inner, outer);
    if (!apart) {
      if (IsSpaceGrid(first, last)) return Take(Assemble(first, last, Reading::kCharacters));
      long width = 0;
      if (runs.size() > 1 && ReadsAs(block_, inner, outer, Reading::kCharacters, width))
        return Take(Assemble(inner, outer, Reading::kCharacters));
    }
    for (const auto& [from, to] : runs) AssembleGrid(from, to);
  }

  // The lines [first, last), none of them spaces alone, as one grid after an
  // optional size line; told when no reading fits.
  void AssembleGrid(std::size_t first, std::size_t last) {
    if (IsSizeLine(first, last)) ++first;
    const std::optional<Reading> reading = GridReading(first, last);
    // Where no reading fits, the one of the first row tells what is wrong.
    Take(Assemble(first, last,
                  reading ? *reading : block_[first].spaced.valid ? Reading::kSpaced : Reading::kCharacters));
  }

  void Take(std::optional<Grid> grid) {
    if (!grid) return;
    if (held_ && IsSolutionOf(*grid, *held_, section_ == BlockSection::kSolution)) {
      for (std::size_t i = 0; i < grid->cells.size(); ++i)
        if (held_->cells[i] < 0) held_->cells[i] = grid->cells[i] == kWall ? kWall : kIsland;
      Emit();
      return;
    }
    if (held_ && section_ == BlockSection::kSolution)
      Report(grid->firstLine, "the solution does not agree with the puzzle before it");
    if (held_) Emit();
    if (section_ == BlockSection::kSolution) return;
    held_ = std::move(grid);
  }

  // Whether the first of the lines [first, last) is a size line, "COLUMNS
  // ROWS" or "ROWS COLUMNS", that the grid below it confirms.
  bool IsSizeLine(std::size_t first, std::size_t last) const {
    const RowReading& head = block_[first].spaced;
    if (last - first < 2 || !head.valid || head.count != 2 || head.cells[0] <= 0 || head.cells[1] <= 0)
      return false;
    const std::optional<Reading> reading = GridReading(first + 1, last);
    long width = 0;
    if (!reading || !ReadsAs(block_, first + 1, last, *reading, width)) return false;
    const long rows = static_cast<long>(last - first) - 1;
    const int a = head.cells[0];
    const int b = head.cells[1];
    return (a == width && b == rows) || (b == width && a == rows);
  }

  // The lines as one grid in `reading`; reported and dropped when it cannot
  // be stored.
  std::optional<Grid> Assemble(std::size_t first, std::size_t last, Reading reading) {
    Grid grid;
    grid.firstLine = block_[first].number;
    long width = 0;
    const bool fits = ReadsAs(block_, first, last, reading, width);
    if (!fits) width = ReadingOf(block_[first], reading).count;
    grid.width = width;
    grid.height = static_cast<int>(last - first);
    if (std::string cause = NukaNukaSizeProblem(grid.width, grid.height); !cause.empty()) {
      Report(grid.firstLine, cause);
      return std::nullopt;
    }
    for (std::size_t r = first; r < last; ++r) {
      const RowReading& row = ReadingOf(block_[r], reading);
      if (!row.valid || (row.count != width && !(fits && row.count < width))) {
        Report(block_[r].number, "a row of " + std::to_string(row.valid ? row.count : 0) + " cells, " +
                                     std::to_string(grid.width) + " wanted");
        return std::nullopt;
      }
      for (int cell : row.cells) {
        if (cell >= 0) {
          if (std::string cause = NukaNukaClueProblem(cell); !cause.empty()) {
            Report(block_[r].number, cause);
            return std::nullopt;
          }
        }
        grid.cells.push_back(cell);
      }
      grid.cells.resize(static_cast<std::size_t>((r - first + 1) * width), kBlank);
    }
    return grid;
  }

  // A grid of the puzzle's size with its clues, where the puzzle itself is
  // unmarked; unless it stands in a solution section, it must show a wall.
  static bool IsSolutionOf(const Grid& grid, const Grid& puzzle, bool named) {
    if (grid.width != puzzle.width || grid.height != puzzle.height) return false;
    bool wall = false;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
      const int a = grid.cells[i];
      const int b = puzzle.cells[i];
      if ((a > 0 || b > 0) && a != b) return false;
      wall = wall || a == kWall;
      if (b == kWall || b == kIsland) return false;  // the puzzle is itself marked
    }
    return wall || named;
  }

  void Emit() {
    std::vector<std::uint8_t> cells;
    cells.reserve(held_->cells.size());
    for (int cell : held_->cells)
      cells.push_back(cell > 0 ? static_cast<std::uint8_t>(cell)
                               : cell == kWall ? NUK_CELL_WALL : cell == kIsland ? NUK_CELL_DOT : NUK_CELL_EMPTY);
    ready_.push_back(NukaNukaProblemOf(static_cast<int>(held_->width), held_->height, std::move(cells)));
    held_.reset();
  }

  std::vector<Line> block_;  // the lines since the last separator
  bool tooTall_ = false;
  BlockSection section_ = BlockSection::kNone;
  std::optional<Grid> held_;  // a puzzle whose solution may come next
  std::deque<NukaNukaProblem> ready_;
};

class RowsWriter : public LineFormatWriter<NukaNukaProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const NukaNukaProblem& problem) override {
    if (written_++ > 0) out_.Line("");
    const bool spaced = std::any_of(problem.cells.begin(), problem.cells.end(),
                                    [](std::uint8_t c) { return IsNukaNukaClue(c) && c > 9; });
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
