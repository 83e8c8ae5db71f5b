#pragma once
// One problem from a text held in memory (a paste), in whichever public
// format reads it, or the own layout: the text is looked at as a file of that
// content would be, detection included.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/run_context.h"

namespace zeb {

template <class Problem>
struct TextProblem {
  std::optional<Problem> problem;        // the first problem of the text
  int problems = 0;                      // how many the text holds
  std::string format;                    // the format that read it
  std::vector<std::string> diagnostics;  // "NAME:LINE: cause" for each part it refused
  std::string error;                     // without a problem: why, naming the candidates
};

// Reads `text` (UTF-8 or Shift-JIS, any line ends) as problems of the kind
// `Problem`; `name` stands for the text in diagnostics. The own layout reads
// its input option from the settings file at `settingsPath` through `run`.
template <class Problem>
TextProblem<Problem> ReadProblemFromText(const RunContext& run, std::string_view text,
                                         const std::string& settingsPath, const std::string& name = "paste");

}  // namespace zeb
