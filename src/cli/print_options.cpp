/*
 * Turns the print command's parsed options into a layout choice and refuses combinations that
 * contradict each other. Values are checked one by one as they are met, but rules between options
 * wait until all have been read, so the order on the command line does not matter.
 */
#include "cli/print_options.h"

#include <charconv>

#include "draw/grid_layout.h"

namespace zeb {
namespace {

std::optional<int> PerPage(const std::string& text) {
  int value = 0;
  // The whole text must be the number: `12x` stops before the x and is refused, as are an empty
  // text and a leading plus sign.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !draw::IsPerPageChoice(value))
    return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> PrintValuedOptions() { return {"pdf", "printer", "layout", "per-page", "paper"}; }
std::vector<std::string> PrintFlagOptions() { return {"solutions", "landscape", "booklet"}; }

std::optional<UsageError> ParsePrintLayout(const CommandOptions& options, PrintLayoutChoice& choice) {
  std::string gridOption;  // the first option that only the grid layout knows
  // Kept apart because the paper has a default, from which a paper given explicitly could not be
  // told.
  bool paperGiven = false;
  for (const auto& [name, value] : options.valued) {
    if (name == "layout") {
      if (value != "text" && value != "grid")
        return UsageError{"--layout must be text or grid, not '" + value + "'"};
      choice.layout = value == "grid" ? PrintLayout::kGrid : PrintLayout::kText;
    } else if (name == "per-page") {
      const std::optional<int> perPage = PerPage(value);
      if (!perPage) return UsageError{"--per-page must be 1, 2, 4, 6 or 12, not '" + value + "'"};
      choice.grid.perPage = *perPage;
      if (gridOption.empty()) gridOption = name;
    } else if (name == "paper") {
      const std::optional<draw::Paper> paper = draw::PaperFromName(value);
      if (!paper) return UsageError{"--paper must be a4, letter or a5, not '" + value + "'"};
      choice.grid.paper = *paper;
      paperGiven = true;
      if (gridOption.empty()) gridOption = name;
    }
  }
  // All flags of print belong to the grid layout, so any one will do. Valued options were looked
  // at first and are named in preference.
  for (const std::string& flag : options.flags) {
    if (gridOption.empty()) gridOption = flag;
  }
  choice.grid.landscape = options.HasFlag("landscape");
  choice.grid.solutions = options.HasFlag("solutions");
  choice.grid.booklet = options.HasFlag("booklet");
  // `--paper a5 --per-page 4` without a layout is reported as `--paper`, the first one met.
  if (choice.layout == PrintLayout::kText && !gridOption.empty())
    return UsageError{"--" + gridOption + " needs --layout grid"};
  if (choice.grid.booklet && (paperGiven || choice.grid.landscape))
    return UsageError{"--booklet prints A5 pages two to an A4 sheet: leave out --paper and --landscape"};
  return std::nullopt;
}

std::optional<UsageError> CheckOneDestination(const CommandOptions& options) {
  int destinations = 0;
  // Counts occurrences, not names, so `--pdf` given twice is refused as well.
  for (const auto& [name, value] : options.valued) destinations += name == "pdf" || name == "printer";
  if (destinations > 1) return UsageError{"give at most one of --pdf and --printer"};
  return std::nullopt;
}

}  // namespace zeb
