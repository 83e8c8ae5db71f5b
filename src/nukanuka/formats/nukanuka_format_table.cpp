/*
 * Ties each NukaNuka format's name to its description, its reader and writer makers and, for the
 * program's own text alone, a layout test. The other entries hold nullptr there, so whoever calls
 * that test must check for it first.
 */
#include "nukanuka/formats/nukanuka_format_table.h"

#include "nukanuka/formats/nukanuka_pzprv3_format.h"
#include "nukanuka/formats/nukanuka_quoted_format.h"
#include "nukanuka/formats/nukanuka_rows_format.h"
#include "nukanuka/formats/nukanuka_url_format.h"
#include "nukanuka/formats/nukanuka_zeb_format.h"

namespace zeb {

const std::vector<Format<NukaNukaProblem>>& FormatTable<NukaNukaProblem>::Formats() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. The name "pzprv3" is also spelled out in kMadeTextFormat in the header: renaming
  // the entry means changing both.
  static const std::vector<Format<NukaNukaProblem>> formats = {
      {"pzprv3", "the editors' board file: pzprv3, nurikabe, rows, columns, the rows (also on one line with /)",
       true, MakeNukaNukaPzprv3Reader, MakeNukaNukaPzprv3Writer, nullptr},
      {"url", "one link per line: https://puzz.link/p?nurikabe/COLS/ROWS/BODY (any host, ?p=, v:/, a trailing /; & and # "
       "parts ignored), or a pzprv3 board in a link", false, MakeNukaNukaUrlReader,
       MakeNukaNukaUrlWriter, nullptr},
      {"quoted", "one puzzle per line: \"NAME\",COLUMNS,ROWS,\"CLUES\",\"SOLUTION\"", true,
       MakeNukaNukaQuotedReader, MakeNukaNukaQuotedWriter, nullptr},
      {"rows", "one row per line, a character (A-Z a clue of 10-35, x X # a wall, a space a blank) or a spaced number per "
       "cell; an optional COLS ROWS line; a second grid with walls, or [solution], is the solution",
       true, MakeNukaNukaRowsReader, MakeNukaNukaRowsWriter, nullptr},
      {kOwnFormatName, "this program's own text (Shift-JIS, CR LF, a * heading before each problem)", false,
       MakeNukaNukaZebReader, MakeNukaNukaZebWriter, NukaNukaTextFollowsOwnLayout},
  };
  return formats;
}

}  // namespace zeb
