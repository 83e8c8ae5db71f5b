#pragma once
// The question before a text is converted to a collection, when a public
// format reads the text otherwise than the own reader: Yes converts in that
// format, No (the default) leaves the conversion as it always was.

#include <functional>
#include <optional>
#include <string>

#include "collection/puzzle_kind.h"
#include "collection/run_result.h"

namespace zeb {

// Asks through `confirm` (the window's Yes/No question) when a public format
// reads the text at `textPath` otherwise; on Yes builds the collection at
// `collectionPath` in that format and returns what that run did (the caller
// then does not run its own conversion); nullopt when it did not.
std::optional<RunResult> ConvertInPublicFormatOnRequest(PuzzleKind kind, const std::string& settingsPath,
                                    const std::string& collectionPath, const std::string& textPath,
                                    const std::string& textName,
                                    const std::function<bool(const std::string& question)>& confirm);

}  // namespace zeb
