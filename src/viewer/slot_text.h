#pragma once
// A problem as text, for the clipboard: the line format for ZOLMAR and the
// link form for NukaNuka when copying; any format of the kind when pasting,
// found as a text file's format is found.

#include <optional>
#include <string>

#include "collection/grid_description.h"
#include "collection/kind_description.h"
#include "settings/run_context.h"
#include "viewer/collection_slots.h"

namespace zeb::viewer {

// The format a copied problem of the kind is written in: "line", "url".
std::string_view CopyFormatName(const KindDescription& format);

// The problem as one text in CopyFormatName, UTF-8 with LF; "" when the
// format cannot hold it.
std::string CopiedText(const RunContext& context, const std::string& settingsPath,
                       const GridProblem& problem);

struct PastedProblem {
  std::optional<Bytes> record;  // the slot record of the first problem read
  std::string format;           // the format it was read in
  // Without a record, why not, in Japanese (UTF-8): nothing to read, no format
  // of the kind reads it, or the problem does not fit a slot.
  std::string error;
};

// Reads the first problem of `text` in whichever format of the kind reads it.
PastedProblem ReadPastedProblem(const RunContext& context, const KindDescription& format,
                                const std::string& settingsPath, const std::string& text);

}  // namespace zeb::viewer
