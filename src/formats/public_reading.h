#pragma once
// For the window's text-to-collection command: whether a public format reads
// a text otherwise than the own reader does, and the conversion in that
// format. A text that the own reader reads the same way, or that no public
// format fits, gives nothing, so the command's behaviour for its own texts
// stays as it was.

#include <optional>
#include <string>

#include "collection/run_result.h"

namespace zeb {

struct PublicReading {
  std::string format;  // the public format's name
  int problems = 0;    // what the collection would receive from it (at most one collection's worth)
};

// Looks at the text of kind `Problem` at `textPath`.
template <class Problem>
std::optional<PublicReading> PublicReadingOf(const std::string& textPath, const std::string& settingsPath);

// Builds the collection from the text read in `format`, as the own conversion
// does: the first problems, as many as a collection holds, installed only
// when complete; otherwise the collection stays untouched.
template <class Problem>
RunResult ConvertInFormat(const std::string& collectionPath, const std::string& textPath,
                          const std::string& format, const std::string& settingsPath);

}  // namespace zeb
