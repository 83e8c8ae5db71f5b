#pragma once
// NukaNuka `url`: One puzzle link per line, TYPE nurikabe (also the part after "?" alone).

#include <memory>

#include "format_kit/format.h"
#include "nukanuka/nukanuka_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaUrlReader(std::unique_ptr<File> text,
                                                                 const ReadContext& context);
std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaUrlWriter(File& out,
                                                                 const WriteOptions& options);

}  // namespace zeb
