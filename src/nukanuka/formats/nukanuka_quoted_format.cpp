/*
 * Reads and writes one puzzle per line, with one character per cell, which limits clues to 1 to 9
 * both ways. The reader splits a line into fields, checks the size, sets the clues and then lays
 * the solution over the remaining cells; it returns "" or the cause for refusing the line. The
 * writer leaves the solution field empty when the problem carries no whole solution.
 */
#include "nukanuka/formats/nukanuka_quoted_format.h"

#include <charconv>
#include <string>
#include <vector>

#include "format_kit/line_format_reader.h"
#include "nukanuka/formats/nukanuka_grid.h"
#include "format_kit/text_output.h"

namespace zeb {
namespace {

struct Field {
  std::string text;
  bool quoted = false;
};

// The comma-separated fields before a comment ("; ..."), quotes removed.
// false when a quote is left open.
bool SplitFields(std::string_view line, std::vector<Field>& fields) {
  // Starts with one empty field, so back() is valid from the first character on. Each comma
  // outside quotes adds another: a line ending in a comma has an empty last field.
  fields.assign(1, {});
  bool inQuotes = false;
  for (char c : line) {
    if (inQuotes) {
      // Inside quotes only the closing quote has a meaning; commas, semicolons and blanks are text
      // there, and a quote cannot be escaped.
      if (c == '"') {
        inQuotes = false;
      } else {
        fields.back().text += c;
      }
    } else if (c == '"') {
      inQuotes = true;
      // Remembered apart from the text, so that "" can be told from a field left out.
      fields.back().quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == ';') {
      break;
    } else if (c != ' ' && c != '\t') {
      fields.back().text += c;
    }
  }
  return !inQuotes;
}

// Every character must be used, six at most. A minus sign passes here and is refused by the size
// check in Read.
bool ParseCount(const std::string& text, long& value) {
  if (text.empty() || text.size() > 6) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

class QuotedReader : public LineFormatReader<NukaNukaProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(NukaNukaProblem& problem) override {
    return NextProblemOfItsOwnLine(problem, LineBlanks::kKept,
                                   [this](std::string_view line, NukaNukaProblem& p) { return Read(line, p); });
  }

 private:
  std::string Read(std::string_view line, NukaNukaProblem& problem) {
    // The solution may be missing altogether (four fields) or be empty (five). The name must be
    // quoted, but its text is not used.
    if (!SplitFields(line, fields_) || fields_.size() < 4 || fields_.size() > 5 || !fields_[0].quoted ||
        !fields_[3].quoted)
      return "not a line of \"NAME\",COLUMNS,ROWS,\"CLUES\",\"SOLUTION\"";
    long width = 0;
    long height = 0;
    if (!ParseCount(fields_[1].text, width) || !ParseCount(fields_[2].text, height))
      return "the size is not two numbers";
    if (std::string cause = NukaNukaSizeProblem(width, height); !cause.empty()) return cause;
    // Multiplied only after the size check, so the product is positive and small.
    const std::size_t count = static_cast<std::size_t>(width * height);
    const std::string& clues = fields_[3].text;
    if (clues.size() != count)
      return "the clues hold " + std::to_string(clues.size()) + " cells, " + std::to_string(count) + " wanted";
    std::vector<std::uint8_t> cells(count, NUK_CELL_EMPTY);
    for (std::size_t i = 0; i < count; ++i) {
      const char c = clues[i];
      if (c == '-' || c == '.') continue;
      if (c < '0' || c > '9') return std::string("the clue \"") + c + "\" is no cell";
      // The digit 0 passes the character test above and is refused here.
      if (std::string cause = NukaNukaClueProblem(c - '0'); !cause.empty()) return cause;
      cells[i] = static_cast<std::uint8_t>(c - '0');
    }
    if (fields_.size() == 5 && !fields_[4].text.empty()) {
      const std::string& solution = fields_[4].text;
      if (solution.size() != count)
        return "the solution holds " + std::to_string(solution.size()) + " cells, " + std::to_string(count) +
               " wanted";
      for (std::size_t i = 0; i < count; ++i) {
        const char c = solution[i];
        const bool clue = cells[i] != NUK_CELL_EMPTY;
        // A clue must be repeated in the solution, and any other cell must be a wall or a dot. The
        // clues "2--" with "2.#" give 2, dot, wall; with "3.#" the line is refused at cell 1.
        if (clue ? c != clues[i] : (c != '#' && c != '.'))
          return "the solution does not agree with the clues at cell " + std::to_string(i + 1);
        if (!clue) cells[i] = c == '#' ? NUK_CELL_WALL : NUK_CELL_DOT;
      }
    }
    // Set only when the whole line has passed, so a refused line leaves `problem` unchanged.
    problem = NukaNukaProblemOf(static_cast<int>(width), static_cast<int>(height), std::move(cells));
    return "";
  }

  std::vector<Field> fields_;
};

class QuotedWriter : public LineFormatWriter<NukaNukaProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

  // A clue of 10 would take two characters and shift every cell after it. PutProblem does not
  // refuse such a clue but writes "-", so this has to be asked first.
  std::string Unwritable(const NukaNukaProblem& problem) const override {
    for (std::uint8_t cell : problem.cells)
      if (IsNukaNukaClue(cell) && cell > 9) return "a clue of " + std::to_string(cell) + " has no single character";
    return "";
  }

 protected:
  void PutProblem(const NukaNukaProblem& problem) override {
    std::string clues;
    std::string solution;
    // Decided once for the whole grid: walls and dots of an unfinished solution are not written at
    // all, and their cells become "-" among the clues.
    const bool solved = HasNukaNukaSolution(problem);
    for (std::uint8_t cell : problem.cells) {
      const char clue = IsNukaNukaClue(cell) && cell <= 9 ? static_cast<char>('0' + cell) : '-';
      clues += clue;
      if (solved) solution += clue != '-' ? clue : IsNukaNukaWall(cell) ? '#' : '.';
    }
    // The name is a running number from 1. A third problem, solved, of 3 columns and 1 row with
    // the cells 2, dot, wall gives "3",3,1,"2--","2.#".
    out_.Line("\"" + std::to_string(++written_) + "\"," + std::to_string(problem.width) + "," +
              std::to_string(problem.height) + ",\"" + clues + "\",\"" + solution + "\"");
  }

 private:
  int written_ = 0;
};

}  // namespace

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaQuotedReader(std::unique_ptr<File> text,
                                                                        const ReadContext& context) {
  return std::make_unique<QuotedReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaQuotedWriter(File& out,
                                                                        const WriteOptions& options) {
  return std::make_unique<QuotedWriter>(out, options);
}

}  // namespace zeb
