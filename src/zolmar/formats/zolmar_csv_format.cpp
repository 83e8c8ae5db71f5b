#include "zolmar/formats/zolmar_csv_format.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "format_kit/line_format_reader.h"
#include "format_kit/text_output.h"
#include "zolmar/formats/zolmar_grid.h"
#include "platform/ascii.h"

namespace zeb {
namespace {

// The fields of one CSV line; a field in double quotes may hold commas, and
// "" stands for one quote inside it.
std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  for (auto& field : fields) field = std::string(TrimBlanks(field));
  return fields;
}

bool IsOneOf(const std::string& field, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (EqualsIgnoringAsciiCase(field, name)) return true;
  return false;
}

constexpr int kNoColumn = -1;

// Any header names, or none: the columns of the puzzle and its solution are
// the ones so named, else the first field of 81 cells and the next one.
class CsvReader : public LineFormatReader<ZolmarProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(ZolmarProblem& problem) override {
    std::string_view line;
    while (NextLine(line)) {
      if (IsBlankLine(line) || IsCommentLine(line)) continue;
      const std::vector<std::string> fields = SplitFields(line);
      if (!haveHeader_) {
        haveHeader_ = true;
        if (ReadHeader(fields)) continue;
      }
      if (ReadRecord(fields, problem)) return true;
    }
    return false;
  }

 private:
  // false when the line is no header but a record.
  bool ReadHeader(const std::vector<std::string>& fields) {
    ZolmarDigits digits;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
      if (ParseZolmarCells(fields[i], digits)) return false;
      if (puzzle_ == kNoColumn && IsOneOf(fields[i], {"puzzle", "puzzles", "quiz", "quizzes", "problem", "problems"}))
        puzzle_ = i;
      if (solution_ == kNoColumn && IsOneOf(fields[i], {"solution", "solutions", "answer", "answers"}))
        solution_ = i;
    }
    named_ = puzzle_ != kNoColumn;
    return true;
  }

  // The columns, from the first record where the header named none.
  bool FindColumns(const std::vector<std::string>& fields) {
    ZolmarDigits digits;
    for (int i = 0; i < static_cast<int>(fields.size()) && puzzle_ == kNoColumn; ++i)
      if (i != solution_ && ParseZolmarCells(fields[i], digits)) puzzle_ = i;
    if (puzzle_ == kNoColumn) return false;
    for (int i = puzzle_ + 1; i < static_cast<int>(fields.size()) && solution_ == kNoColumn; ++i)
      if (ParseZolmarCells(fields[i], digits)) solution_ = i;
    return true;
  }

  bool ReadRecord(const std::vector<std::string>& fields, ZolmarProblem& problem) {
    // A line without a comma is no record of a table, unless the header named its column.
    if (fields.size() < 2 && !named_) {
      Report(lineNumber(), "a line without a comma is no CSV record");
      return false;
    }
    if (puzzle_ == kNoColumn && !FindColumns(fields)) {
      Report(lineNumber(), "no column holds a puzzle of 81 cells");
      return false;
    }
    ZolmarDigits digits;
    if (puzzle_ >= static_cast<int>(fields.size()) || !ParseZolmarCells(fields[puzzle_], digits)) {
      Report(lineNumber(), "the puzzle field is not 81 cells");
      return false;
    }
    problem = ZolmarProblemOf(digits);
    if (solution_ == kNoColumn || solution_ >= static_cast<int>(fields.size()) ||
        fields[solution_].empty())
      return true;
    ZolmarDigits solution;
    if (!ParseZolmarCells(fields[solution_], solution) || !AddZolmarSolution(problem, solution)) {
      Report(lineNumber(), "the solution is no complete grid that agrees with the puzzle");
      return false;
    }
    return true;
  }

  bool haveHeader_ = false;
  bool named_ = false;  // the header named the puzzle's column
  int puzzle_ = kNoColumn;
  int solution_ = kNoColumn;
};

class CsvWriter : public LineFormatWriter<ZolmarProblem> {
 public:
  CsvWriter(File& out, const WriteOptions& options) : LineFormatWriter(out, options) {
    out_.Line("Puzzle,Solution");
  }

 protected:
  void PutProblem(const ZolmarProblem& problem) override {
    out_.Line(ZolmarGivens(problem, '.') + "," + ZolmarSolution(problem));
  }
};

}  // namespace

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarCsvReader(std::unique_ptr<File> text,
                                                                 const ReadContext& context) {
  return std::make_unique<CsvReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarCsvWriter(File& out, const WriteOptions& options) {
  return std::make_unique<CsvWriter>(out, options);
}

}  // namespace zeb
