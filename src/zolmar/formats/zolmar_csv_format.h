#pragma once
// ZOLMAR `csv`: Comma-separated with a header line: the Puzzle column (else the first column of 81
// cells) and an optional Solution column.

#include <memory>

#include "format_kit/format.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarCsvReader(std::unique_ptr<File> text,
                                                             const ReadContext& context);
std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarCsvWriter(File& out, const WriteOptions& options);

}  // namespace zeb
