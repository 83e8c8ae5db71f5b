#pragma once
// For the window's text-to-collection command: whether a public format reads
// a text otherwise than the own reader does, and the conversion in that
// format. A text that the own reader reads the same way, or that no public
// format fits, gives nothing, so the command's behaviour for its own texts
// stays as it was.

#include <functional>
#include <optional>
#include <string>

#include "collection/run_result.h"
#include "formats/format_registry.h"
#include "formats/problem_set.h"
#include "settings/run_context.h"

namespace zeb {

struct PublicReading {
  std::string format;  // the public format's name
  int problems = 0;    // every problem it reads (an import takes them all)
  int breaking = 0;    // of those, how many break a rule of the puzzle
  int own = 0;         // what the own conversion stores (at most one collection's worth)
  int ownBreaking = 0;  // of those, how many break a rule
};

// Looks at the text of kind `Problem` at `textPath`; `breaksRule` (when set)
// tells a problem that breaks a rule of the puzzle, for the counts.
template <class Problem>
std::optional<PublicReading> PublicReadingOf(const RunContext& context, const std::string& textPath,
                                             const std::string& settingsPath,
                                             const std::function<bool(const Problem&)>& breaksRule = {});

// Imports every problem of the text read in `format` as the import command
// does: the collection, then NAME-002 ... beside it, installed as one set
// (problem_set.h); otherwise every collection stays untouched.
template <class Problem>
ProblemSetResult ConvertInFormat(const RunContext& context, const std::string& collectionPath,
                                 const std::string& textPath, const std::string& format,
                                 const std::string& settingsPath);
// The same for the text at `textPath` as OpenText opened it: read on from
// where detection handed it over, not opened again.
template <class Problem>
ProblemSetResult ImportOpenedText(const RunContext& context, const std::string& collectionPath,
                                  const std::string& textPath, OpenedText<Problem>& opened);

}  // namespace zeb
