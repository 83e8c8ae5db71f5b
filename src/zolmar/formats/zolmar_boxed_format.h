#pragma once
// ZOLMAR `boxed`: Rows with "|" between the boxes and ruled lines between the bands; a full grid right
// after a puzzle that agrees with its givens is its solution.

#include <memory>

#include "format_kit/format.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarBoxedReader(std::unique_ptr<File> text,
                                                             const ReadContext& context);
std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarBoxedWriter(File& out, const WriteOptions& options);

}  // namespace zeb
