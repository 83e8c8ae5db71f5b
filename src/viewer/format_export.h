#pragma once
// Export from the collection window: every problem of the collection, in slot
// order, in one public format of its kind, written to a file that is renamed
// into place whole (as every output of the program is).

#include <string>
#include <vector>

#include "collection/kind_description.h"
#include "collection/run_result.h"
#include "platform/status.h"
#include "settings/run_context.h"

namespace zeb::viewer {

struct ExportFormatName {
  std::string name;         // as the command line names it: "line"
  std::string description;  // how it looks
};

// The formats that a collection of the kind can be written in.
std::vector<ExportFormatName> ExportFormats(const KindDescription& kind);

struct FormatExportResult {
  int written = 0;
  int skipped = 0;    // problems the format cannot hold
  RunResult failure;  // ok: the file was written

  bool ok() const { return failure.ok(); }
};

// Writes the problems of the collection at `collectionPath` in `format` to
// `output`, UTF-8 with LF line ends.
FormatExportResult ExportInFormat(const RunContext& context, const KindDescription& kind,
                                  const std::string& settingsPath, const std::string& collectionPath,
                                  const std::string& format, const std::string& output);

}  // namespace zeb::viewer
