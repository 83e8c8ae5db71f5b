#pragma once
// The question before a text is converted to a collection, when a public
// format reads the text otherwise than the own reader: Yes imports every
// problem in that format as the import command does (the collection, then
// NAME-002 ... beside it), No leaves the conversion as it always was. The
// question counts both readings and how many of each break a rule; its
// default is the reading whose problems keep the rules, the public one when
// both do.

#include <functional>
#include <optional>
#include <string>

#include "collection/puzzle_kind.h"
#include "formats/problem_set.h"
#include "settings/run_context.h"

namespace zeb {

// Asks through `confirm` (the window's Yes/No question, Yes the default when
// its second argument is true) when a public format reads the text at
// `textPath` otherwise; on Yes imports the text in that format into the set
// of `collectionPath` and returns what that run did (the caller then does not
// run its own conversion); nullopt when it did not.
std::optional<ProblemSetResult> ConvertInPublicFormatOnRequest(
    const RunContext& context, PuzzleKind kind, const std::string& settingsPath, const std::string& collectionPath,
    const std::string& textPath, const std::string& textName,
    const std::function<bool(const std::string& question, bool yesFirst)>& confirm);

}  // namespace zeb
