#pragma once
// ZOLMAR `line`: One puzzle per line: 81 cells in row order, text after the 81st cell ignored.

#include <memory>

#include "format_kit/format.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarLineReader(std::unique_ptr<File> text,
                                                             const ReadContext& context);
std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarLineWriter(File& out, const WriteOptions& options);

}  // namespace zeb
