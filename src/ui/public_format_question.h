#pragma once
// The question before a text is converted to a collection, when a public
// format reads the text otherwise than the own reader: Yes converts in that
// format, No (the default) leaves the conversion as it always was.

#include <functional>
#include <string>

#include "collection/puzzle_kind.h"

namespace zeb {

// Asks through `confirm` (the window's Yes/No question) when a public format
// reads the text at `textPath` otherwise; on Yes builds the collection at
// `collectionPath` in that format. true when it did (the caller then does not
// run its own conversion).
bool ConvertInPublicFormatOnRequest(PuzzleKind kind, const std::string& settingsPath,
                                    const std::string& collectionPath, const std::string& textPath,
                                    const std::string& textName,
                                    const std::function<bool(const std::string& question)>& confirm);

}  // namespace zeb
