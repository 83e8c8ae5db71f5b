#pragma once
// ZOLMAR `rows`: Nine lines of nine cells (optionally spaced); any other line separates puzzles.

#include <memory>

#include "format_kit/format.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarRowsReader(std::unique_ptr<File> text,
                                                             const ReadContext& context);
std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarRowsWriter(File& out, const WriteOptions& options);

}  // namespace zeb
