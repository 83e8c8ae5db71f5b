#pragma once
// The two ZOLMAR conversion runs. Each takes full paths in the order settings
// file, collection file, text file, shows no message of its own (except the
// upgrade's E01/E02) and reports what happened.

#include <string>

#include "collection/run_result.h"

namespace zeb {

// Appends the text of every problem of the collection to the text file (created
// when absent). All or nothing: after a failed write the text file is cut back
// to its old length.
RunResult ZolmarToText(std::string settingsPath, std::string collectionPath, std::string textPath);

// Builds a new collection from the problems of the text file. The collection is
// replaced only when at least one problem was found and nothing failed.
RunResult TextToZolmar(std::string settingsPath, std::string collectionPath, std::string textPath);

}  // namespace zeb
