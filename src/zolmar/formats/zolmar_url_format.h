#pragma once
// ZOLMAR `url`: One puzzle link per line, TYPE sudoku, 9 columns and 9 rows.

#include <memory>

#include "format_kit/format.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarUrlReader(std::unique_ptr<File> text,
                                                             const ReadContext& context);
std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarUrlWriter(File& out, const WriteOptions& options);

}  // namespace zeb
