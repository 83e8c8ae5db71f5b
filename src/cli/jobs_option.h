#pragma once
// --jobs N of solve, check and make: how many problems are worked on at
// once, 1 to 1024; without it, one job per core the process may run on. The
// output is the same for any number.

#include <optional>
#include <string>

#include "options/command_options.h"

namespace zeb {

// The number of jobs; nullopt with the usage error in `error` for anything
// but a number from 1 to 1024.
std::optional<int> JobsOf(const CommandOptions& options, std::string& error);

}  // namespace zeb
