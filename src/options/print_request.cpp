/*
 * Turns the parsed options of a print command into a PrintRequest, or into the usage error of the
 * first check that fails. ParsePrintRequest handles the file and the output target, has
 * ParseLayout fill in the layout and grid fields, and settles the kind last. Options may come in
 * any order, so rules about combinations are applied only once all of them have been read.
 */
#include "options/print_request.h"

#include <charconv>

#include "draw/grid_layout.h"

namespace zeb {
namespace {

std::optional<int> PerPage(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !draw::IsPerPageChoice(value))
    return std::nullopt;
  return value;
}

// The layout options into `request`.
std::optional<UsageError> ParseLayout(const CommandOptions& options, PrintRequest& request) {
  std::string gridOption;  // the first option that only the grid layout knows
  bool paperGiven = false;
  // Each value is checked as it comes, and of a repeated option the last one wins. The names of
  // the output target pass through untouched.
  for (const auto& [name, value] : options.valued) {
    if (name == "layout") {
      if (value != "text" && value != "grid")
        return UsageError{"--layout must be text or grid, not '" + value + "'"};
      request.layout = value == "grid" ? PrintLayout::kGrid : PrintLayout::kText;
    } else if (name == "per-page") {
      const std::optional<int> perPage = PerPage(value);
      if (!perPage) return UsageError{"--per-page must be 1, 2, 4, 6 or 12, not '" + value + "'"};
      request.grid.perPage = *perPage;
      if (gridOption.empty()) gridOption = name;
    } else if (name == "paper") {
      const std::optional<draw::Paper> paper = draw::PaperFromName(value);
      if (!paper) return UsageError{"--paper must be a4, letter or a5, not '" + value + "'"};
      request.grid.paper = *paper;
      // Recorded apart because the paper value alone would not show whether it was typed or is the
      // initial one.
      paperGiven = true;
      if (gridOption.empty()) gridOption = name;
    }
  }
  // Every flag of the command belongs to the grid layout.
  if (gridOption.empty() && !options.flags.empty()) gridOption = options.flags.front();
  request.grid.landscape = options.HasFlag("landscape");
  request.grid.solutions = options.HasFlag("solutions");
  request.grid.booklet = options.HasFlag("booklet");
  // Text is the default layout, so "--solutions" alone ends here with "--solutions needs --layout
  // grid". Judging this after the loop lets "--per-page 4 --layout grid" work in that order too.
  if (request.layout == PrintLayout::kText && !gridOption.empty())
    return UsageError{"--" + gridOption + " needs --layout grid"};
  // A booklet fixes its own paper, so even "--paper a5" is refused. The layout is the grid
  // whenever this test finds a booklet, as the check above has returned otherwise.
  if (request.grid.booklet && (paperGiven || request.grid.landscape))
    return UsageError{"--booklet prints A5 pages two to an A4 sheet: leave out --paper and --landscape"};
  return std::nullopt;
}

}  // namespace

std::vector<std::string> PrintValuedOptions() { return {"pdf", "printer", "layout", "per-page", "paper"}; }
// ParseLayout counts every flag as a grid option, so a flag added here for the text layout would
// need a change there.
std::vector<std::string> PrintFlagOptions() { return {"solutions", "landscape", "booklet"}; }

std::variant<PrintRequest, UsageError> ParsePrintRequest(const CommandOptions& options) {
  if (options.positional.size() != 1) return UsageError{"needs one collection file"};
  PrintRequest request;
  request.collectionPath = options.positional[0];
  for (const auto& [option, value] : options.valued) {
    if (option != "pdf" && option != "printer") continue;
    // Tested before the assignment, so it also catches the same option given twice, where other
    // options let the last one win.
    if (request.pdf || request.printer) return UsageError{"give at most one of --pdf and --printer"};
    (option == "pdf" ? request.pdf : request.printer) = value;
  }
  if (auto error = ParseLayout(options, request)) return *error;
  const std::optional<PuzzleKind> kind = ResolveKind(options, request.collectionPath);
  if (!kind) return CannotTellKind(request.collectionPath);
  request.kind = *kind;
  return request;
}

}  // namespace zeb
