/*
 * Builds the one list that ties each ZOLMAR format name to its help text and to the factories that
 * make its reader and writer. The factories come from the per-format headers, so this table holds
 * no parsing of its own; a caller picks an entry and calls the factory stored in it. Values are
 * matched to the fields of Format by position, so their order within an entry matters.
 */
#include "zolmar/formats/zolmar_format_table.h"

#include "zolmar/formats/zolmar_boxed_format.h"
#include "zolmar/formats/zolmar_csv_format.h"
#include "zolmar/formats/zolmar_line_format.h"
#include "zolmar/formats/zolmar_opensudoku_format.h"
#include "zolmar/formats/zolmar_rows_format.h"
#include "zolmar/formats/zolmar_url_format.h"
#include "zolmar/formats/zolmar_zeb_format.h"

namespace zeb {

// The name "line" must stay in this table, since kMadeTextFormat in the header refers to that
// entry by its text.
const std::vector<Format<ZolmarProblem>>& FormatTable<ZolmarProblem>::Formats() {
  // A function-local static is built once, on the first call, even when several threads arrive
  // together.
  static const std::vector<Format<ZolmarProblem>> formats = {
      {"csv", "comma-separated, with or without a header of any names; the Puzzle or Quizzes column (else the first of "
       "81 cells) is the puzzle, the Solution column (else the next of 81 cells) its solution", true,
       MakeZolmarCsvReader, MakeZolmarCsvWriter, nullptr},
      {"line", "one puzzle per line: 81 cells (. 0 - blank), text after them ignored; also HASH CELLS RATING, and "
       "CELLS,SOLUTION", false,
       MakeZolmarLineReader, MakeZolmarLineWriter, nullptr, true},
      {"rows", "9 lines of 9 cells, spaced or in groups of three, blank lines between bands; other lines separate puzzles; "
       "a full grid after a puzzle (blank lines between) or in [solution] is its solution", false,
       MakeZolmarRowsReader, MakeZolmarRowsWriter, nullptr},
      {"boxed", "rows with | between the boxes, ruled lines between the bands; a second grid is the solution",
       true, MakeZolmarBoxedReader, MakeZolmarBoxedWriter, nullptr},
      {"opensudoku", "XML <opensudoku> with one <game data=\"81 digits\"/> per puzzle", false,
       MakeZolmarOpenSudokuReader, MakeZolmarOpenSudokuWriter, nullptr},
      {"url", "one link per line: https://puzz.link/p?sudoku/9/9/BODY (any host, ?p=, v:/, a trailing /; & and # parts "
       "ignored)", false, MakeZolmarUrlReader,
       MakeZolmarUrlWriter, nullptr},
      {kOwnFormatName, "this program's own text (Shift-JIS, CR LF, a * heading before each problem)", false,
       MakeZolmarZebReader, MakeZolmarZebWriter, ZolmarTextFollowsOwnLayout},
  };
  // The reference stays valid until the program's static objects are destroyed, so callers need no
  // copy.
  return formats;
}

}  // namespace zeb
