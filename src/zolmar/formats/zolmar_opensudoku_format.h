#pragma once
// ZOLMAR `opensudoku`: The XML document <opensudoku> with one <game data="81 digits"/> per puzzle.

#include <memory>

#include "format_kit/format.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarOpenSudokuReader(std::unique_ptr<File> text,
                                                             const ReadContext& context);
std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarOpenSudokuWriter(File& out, const WriteOptions& options);

}  // namespace zeb
