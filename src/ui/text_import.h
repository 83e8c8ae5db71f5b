#pragma once
// 取り込み on a text in the main window: the text imported in a public format
// as the import command does, the format detected (or, when several read the
// text differently, the one the user chooses), into the collection and
// NAME-002 ... beside it, installed as one set.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collection/puzzle_kind.h"
#include "formats/problem_set.h"
#include "settings/run_context.h"

namespace zeb {

struct TextImport {
  std::string format;    // the format the text was read in
  ProblemSetResult set;  // what the install did
};

// Picks one of `formats` (by index), or nullopt when the user cancels.
using FormatChooser = std::function<std::optional<std::size_t>(const std::vector<std::string>& formats)>;

// Imports the text at `textPath` into the set of `collectionPath`, through
// the path of the import command (OpenText, then the install); nullopt when
// no public format reads the text (`noFormat` is then set) or the user
// cancelled the choice (`noFormat` stays false). A text that cannot be opened
// is the import's failure, with its cause.
std::optional<TextImport> ImportTextInPublicFormat(const RunContext& context, PuzzleKind kind,
                                                   const std::string& settingsPath, const std::string& collectionPath,
                                                   const std::string& textPath, const FormatChooser& choose,
                                                   bool& noFormat);

}  // namespace zeb
