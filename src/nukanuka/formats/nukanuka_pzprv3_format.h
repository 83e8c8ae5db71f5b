#pragma once
// NukaNuka `pzprv3`: The board file of the web editors (pzprv3, nurikabe, rows, columns, then the
// rows), also in its one-line form where "/" stands for each line end.

#include <memory>

#include "format_kit/format.h"
#include "nukanuka/nukanuka_problem.h"

namespace zeb {

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaPzprv3Reader(std::unique_ptr<File> text,
                                                                 const ReadContext& context);
std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaPzprv3Writer(File& out,
                                                                 const WriteOptions& options);

}  // namespace zeb
