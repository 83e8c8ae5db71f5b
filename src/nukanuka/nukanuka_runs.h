#pragma once
// The two NukaNuka conversion runs, as the ZOLMAR ones (zolmar_runs.h).

#include <string>

#include "collection/run_result.h"
#include "settings/run_context.h"

namespace zeb {

RunResult NukaNukaToText(const RunContext& context, std::string settingsPath,
                         std::string collectionPath, std::string textPath);
RunResult TextToNukaNuka(const RunContext& context, std::string settingsPath,
                         std::string collectionPath, std::string textPath);

}  // namespace zeb
