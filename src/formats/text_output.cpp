/*
 * Checks a text output before it is opened, reporting a clash with the run's inputs ahead of any
 * other refusal.
 */
#include "formats/text_output.h"

namespace zeb {

std::optional<RunResult> RefusedTextOutput(FileSystem& files, const std::string& output,
                                           const std::vector<std::string>& inputs) {
  if (output == "-") return std::nullopt;
  if (std::optional<RunResult> clash = OutputReadByTheRun(files, output, inputs)) return clash;
  return RefusedOutput(files, output);
}

}  // namespace zeb
