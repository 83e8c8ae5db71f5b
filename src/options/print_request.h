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
#include "options/command_options.h"

namespace zeb {

inline constexpr std::string_view kPrintSynopsis =
    "print [--kind K] [--settings FILE] [--set KEY=VALUE]... [--pdf OUT.pdf | --printer NAME] "
    "COLLECTION";

// The options of the print command that take a value.
std::vector<std::string> PrintValuedOptions();

struct PrintRequest {
  PuzzleKind kind = kKindNeither;
  std::string collectionPath;
  std::optional<std::string> pdf;      // --pdf OUT.pdf
  std::optional<std::string> printer;  // --printer NAME
};

// The request that `options` (parsed with PrintValuedOptions) make, or the usage
// error. The --set overrides and the settings path are left to the printing side.
std::variant<PrintRequest, UsageError> ParsePrintRequest(const CommandOptions& options);

}  // namespace zeb
