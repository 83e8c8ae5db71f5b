#pragma once
// NukaNuka `zeb`: This system's own layout, read and written by its own reader and writer.

#include <memory>

#include "format_kit/format.h"
#include "nukanuka/nukanuka_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaZebReader(std::unique_ptr<File> text,
                                                                 const ReadContext& context);
std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaZebWriter(File& out,
                                                                 const WriteOptions& options);

// Whether `text` (open at its start) is in the own layout as the writer makes it.
bool NukaNukaTextFollowsOwnLayout(File& text, const ReadContext& context);

}  // namespace zeb
