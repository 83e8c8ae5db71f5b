#pragma once
// The words of the print command. The command line checks them before it starts
// the window program, which prints; both read them with ParsePrintRequest, so
// that the two can never disagree about what a print command means.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "collection/puzzle_kind.h"
#include "draw/grid_document.h"
#include "options/command_options.h"

namespace zeb {

inline constexpr std::string_view kPrintSynopsis =
    "print [--kind K] [--settings FILE] [--set KEY=VALUE]... [--layout text|grid]\n"
    "                [--per-page N] [--paper a4|letter|a5] [--landscape] [--solutions] [--booklet]\n"
    "                [--pdf OUT.pdf | --printer NAME] COLLECTION";

// The options of the print command that take a value, and those that take none.
std::vector<std::string> PrintValuedOptions();  // pdf, printer, layout, per-page, paper
std::vector<std::string> PrintFlagOptions();    // solutions, landscape, booklet

enum class PrintLayout {
  kText,  // the lines of the text output, as many to a page as fit
  kGrid,  // drawn grids, a fixed number to a page
};

struct PrintRequest {
  PuzzleKind kind = kKindNeither;
  std::string collectionPath;
  std::optional<std::string> pdf;      // --pdf OUT.pdf
  std::optional<std::string> printer;  // --printer NAME
  PrintLayout layout = PrintLayout::kText;
  draw::GridOptions grid;  // --per-page, --paper, --landscape, --solutions, --booklet
};

// The request that `options` (parsed with PrintValuedOptions and
// PrintFlagOptions) make, or the usage error: also for a value out of range, an
// option of the grid layout without --layout grid, and a booklet with a paper
// of its own. The --set overrides and the settings path are left to the
// printing side.
std::variant<PrintRequest, UsageError> ParsePrintRequest(const CommandOptions& options);

}  // namespace zeb
