#pragma once
// NukaNuka `rows`: One row per line, one character per cell or numbers separated by spaces; an
// optional size line; a grid right after a puzzle with its clues and walls is its solution.

#include <memory>

#include "format_kit/format.h"
#include "nukanuka/nukanuka_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaRowsReader(std::unique_ptr<File> text,
                                                                 const ReadContext& context);
std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaRowsWriter(File& out,
                                                                 const WriteOptions& options);

}  // namespace zeb
