#pragma once
// The layout options of the print command, checked alike by the command line
// (so that a usage error needs no window program) and by the window program
// that prints.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "draw/grid_document.h"

namespace zeb {

enum class PrintLayout { kText, kGrid };

struct PrintLayoutChoice {
  PrintLayout layout = PrintLayout::kText;
  draw::GridOptions grid;
};

// The synopsis after "zebconv ".
inline constexpr const char* kPrintSynopsis =
    "print [--kind K] [--settings FILE] [--set KEY=VALUE]... [--layout text|grid]\n"
    "                [--per-page N] [--paper a4|letter|a5] [--landscape] [--solutions] [--booklet]\n"
    "                [--pdf OUT.pdf | --printer NAME] COLLECTION";

// The options of `print` besides --kind, --settings and --set.
std::vector<std::string> PrintValuedOptions();  // pdf, printer, layout, per-page, paper
std::vector<std::string> PrintFlagOptions();    // solutions, landscape, booklet

// --layout text|grid and the options of the grid layout; a usage error for a
// value out of range, a grid option without --layout grid, or a booklet with
// a paper of its own.
std::optional<UsageError> ParsePrintLayout(const CommandOptions& options, PrintLayoutChoice& choice);

// The one value of --pdf or --printer, or a usage error when both are given.
std::optional<UsageError> CheckOneDestination(const CommandOptions& options);

}  // namespace zeb
