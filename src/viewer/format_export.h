#pragma once
// Export from the collection window: the formats it offers. The export itself
// is the command line's (formats/collection_export.h).

#include <string>
#include <vector>

#include "collection/kind_description.h"

namespace zeb::viewer {

struct ExportFormatName {
  std::string name;         // as the command line names it: "line"
  std::string description;  // how it looks
};

// The formats that a collection of the kind can be written in.
std::vector<ExportFormatName> ExportFormats(const KindDescription& kind);

}  // namespace zeb::viewer
