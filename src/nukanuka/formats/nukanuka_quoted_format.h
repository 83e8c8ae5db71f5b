#pragma once
// NukaNuka `quoted`: One puzzle per line: "NAME",COLUMNS,ROWS,"CLUES","SOLUTION" and an optional comment.

#include <memory>

#include "format_kit/format.h"
#include "nukanuka/nukanuka_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaQuotedReader(std::unique_ptr<File> text,
                                                                 const ReadContext& context);
std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaQuotedWriter(File& out,
                                                                 const WriteOptions& options);

}  // namespace zeb
