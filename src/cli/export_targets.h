#pragma once
// Targets of `zebconv export --to` besides the text formats (drawn pictures,
// for instance): each is one entry of this table.

#include <string>
#include <string_view>
#include <vector>

#include "options/command_options.h"
#include "collection/puzzle_kind.h"

namespace zeb {

struct ExportRequest {
  PuzzleKind kind = kKindNeither;
  std::vector<std::string> collections;  // in the order given
  std::string output;                    // "-" for standard output
  std::string settingsPath;
  const CommandOptions* options = nullptr;  // every option as given
};

struct ExportTarget {
  std::string_view name;     // the value of --to
  std::string_view summary;  // one line for `zebconv formats`
  int (*run)(const ExportRequest& request) = nullptr;  // returns the exit code
};

const std::vector<ExportTarget>& ExportTargets();

}  // namespace zeb
