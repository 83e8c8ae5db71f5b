#pragma once
// Targets of `zebconv export --to` besides the text formats (drawn pictures,
// for instance): each is one entry of this table.

#include <string>
#include <string_view>
#include <vector>

#include "options/command_options.h"
#include "platform/command_streams.h"
#include "settings/run_context.h"

namespace zeb {

// A target reads what it needs from the command's options itself.
struct ExportRequest {
  const CommandOptions* options = nullptr;  // every option as given
  const RunContext* run = nullptr;          // the command's context
  CommandStreams* streams = nullptr;        // where it prints
};

struct ExportTarget {
  std::string_view name;     // the value of --to
  std::string_view summary;  // one line for `zebconv formats`
  int (*run)(const ExportRequest& request) = nullptr;  // returns the exit code
};

const std::vector<ExportTarget>& ExportTargets();

}  // namespace zeb
