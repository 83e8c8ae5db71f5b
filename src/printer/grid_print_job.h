#pragma once
// A print job in the drawn layout: every problem as a drawn grid, a few to a
// page, on the paper that the options name.

#include <string>

#include "collection/kind_description.h"
#include "draw/grid_document.h"
#include "printer/print_job.h"

namespace zeb {

// Reads the collection, lays out its pages and prints them on `destination`.
// Nothing is delivered unless the collection was read and every page painted.
PrintJobReport RunGridPrintJob(const RunContext& context, const KindDescription& kind,
                               const std::string& settingsPath,
                               const std::string& collectionPath, const draw::GridOptions& options,
                               const PrintDestination& destination);

}  // namespace zeb
