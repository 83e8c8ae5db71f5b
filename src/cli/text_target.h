#pragma once
// The text that make --text, solve --text and export write: the format that
// --to names and the options it is written with, read the same way for each.

#include <string>

#include "cli/command.h"
#include "format_kit/format.h"
#include "formats/format_registry.h"

namespace zeb {

template <class Problem>
struct TextTarget {
  std::string to;                            // the format's name
  const Format<Problem>* format = nullptr;   // set when there was no usage error
  WriteOptions write;
};

// The format `to` (what --to named, or the command's choice without it) with
// --encoding and --line-end (which the own layout does not take), the run's
// settings file and the run. The usage error, or "" with `target` set.
template <class Problem>
std::string ReadTextTarget(const CommandOptions& options, const std::string& to, const RunContext& run,
                           const std::string& settings, TextTarget<Problem>& target) {
  target.to = to;
  target.format = FindFormat<Problem>(target.to);
  if (!target.format) return "unknown format '" + target.to + "' (formats: " + FormatNames<Problem>() + ")";
  if (const std::string error = ReadTextWriteOptions(options, target.write); !error.empty()) return error;
  if (target.to == kOwnFormatName && (options.Value("encoding") || options.Value("line-end")))
    return "zeb text is always Shift-JIS with CR LF";
  target.write.settingsPath = settings;
  target.write.run = &run;
  return {};
}

}  // namespace zeb
