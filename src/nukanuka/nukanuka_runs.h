#pragma once
// The two NukaNuka conversion runs, as the ZOLMAR ones (zolmar_runs.h).

#include <string>

#include "collection/run_result.h"

namespace zeb {

RunResult NukaNukaToText(std::string settingsPath, std::string collectionPath,
                         std::string textPath);
RunResult TextToNukaNuka(std::string settingsPath, std::string collectionPath,
                         std::string textPath);

}  // namespace zeb
