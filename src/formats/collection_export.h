#pragma once
// Export: every problem of collections of one kind, in slot order, as a text
// in one of the kind's public formats. The command line and the collection
// window both export through here, so that every check of an export is made
// in one place.

#include <functional>
#include <string>
#include <vector>

#include "collection/puzzle_kind.h"
#include "collection/run_result.h"
#include "format_kit/format.h"
#include "settings/run_context.h"

namespace zeb {

struct FormatExport {
  std::string format;                    // the format's name: "line"
  std::vector<std::string> collections;  // read in turn
  std::string output;                    // "-": standard output
  // The text's encoding and line end; settingsPath is the run's settings
  // file (read by the own layout, never written over) and run the run.
  WriteOptions write;
};

struct ExportReport {
  RunResult result;  // ok: the whole text is written (problems: how many)
  long skipped = 0;  // problems the format cannot hold, left out
};

// Told of each problem that the format cannot hold: its collection, its slot
// (from 0) and why.
using LeftOutProblem = std::function<void(const std::string& collection, int slot, const std::string& why)>;

// Writes the problems of `request.collections` to `request.output`. It
// refuses, before anything is read or written: an output that is one of the
// collections (kOverItself) or the settings file (kOutputIsAnInput), one that
// cannot be written, a format that the kind has not. A failure part-way
// leaves a file output as it was.
template <class Problem>
ExportReport ExportCollections(const RunContext& context, const FormatExport& request,
                               const LeftOutProblem& leftOut = {});
// The same for the problem type of `kind`.
ExportReport ExportCollections(const RunContext& context, PuzzleKind kind, const FormatExport& request,
                               const LeftOutProblem& leftOut = {});

}  // namespace zeb
