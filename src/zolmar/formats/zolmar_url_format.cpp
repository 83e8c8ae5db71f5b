/*
 * Turns puzzle links into 9x9 problems and back, one link for each line. When reading, the link is
 * taken apart and its type and size are tested before the body is decoded into clues, which then
 * become digits with 0 for a blank. Writing goes the other way, from cells to clues to an encoded
 * body. Read tells its outcome by its string: empty when the problem was filled in, otherwise the
 * cause why the line was refused.
 */
#include "zolmar/formats/zolmar_url_format.h"

#include <vector>

#include "format_kit/line_format_reader.h"
#include "format_kit/puzzlink_body.h"
#include "format_kit/text_output.h"
#include "zolmar/formats/zolmar_grid.h"

namespace zeb {
namespace {

class UrlReader : public LineFormatReader<ZolmarProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(ZolmarProblem& problem) override {
    return NextProblemOfItsOwnLine(problem, LineBlanks::kTrimmed, Read);
  }

 private:
  static std::string Read(std::string_view line, ZolmarProblem& problem) {
    PuzzleLink link;
    if (!ParsePuzzleLink(line, link)) return "not a puzzle link";
    if (link.type != "sudoku") return "a link to a " + std::string(link.type) + " puzzle, not sudoku";
    if (link.columns != 9 || link.rows != 9)
      return "a grid of " + std::to_string(link.columns) + "x" + std::to_string(link.rows) + ", 9x9 wanted";
    std::vector<int> cells;
    if (std::string cause = DecodeLinkBody(link.body, kZolmarCells, cells); !cause.empty()) return cause;
    ZolmarDigits digits;
    for (int i = 0; i < kZolmarCells; ++i) {
      // Tested ahead of the range so that an unknown clue gets a cause of its own.
      if (cells[i] == kLinkUnknownClue) return "an unknown clue cannot be stored";
      if (cells[i] != kLinkBlank && (cells[i] < 1 || cells[i] > 9))
        return "a clue of " + std::to_string(cells[i]) + " cannot be stored";
      digits[i] = static_cast<std::uint8_t>(cells[i] == kLinkBlank ? 0 : cells[i]);
    }
    // Assigned only once every cell has passed, so a refused line leaves `problem` as it was.
    problem = ZolmarProblemOf(digits);
    return "";
  }
};

class UrlWriter : public LineFormatWriter<ZolmarProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const ZolmarProblem& problem) override {
    // Every cell starts out blank and only values 1 to 9 replace that: a 5 becomes the clue 5,
    // while 0 or a value above 9 is written as a blank.
    std::vector<int> cells(kZolmarCells, kLinkBlank);
    for (int i = 0; i < kZolmarCells; ++i)
      if (problem.cells[i] >= 1 && problem.cells[i] <= 9) cells[i] = problem.cells[i];
    out_.Line("https://puzz.link/p?sudoku/9/9/" + EncodeLinkBody(cells));
  }
};

}  // namespace

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarUrlReader(std::unique_ptr<File> text,
                                                                 const ReadContext& context) {
  return std::make_unique<UrlReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarUrlWriter(File& out, const WriteOptions& options) {
  return std::make_unique<UrlWriter>(out, options);
}

}  // namespace zeb
