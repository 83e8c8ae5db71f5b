#pragma once
// The problems that a text holds, seen in a collection window before
// anything is written: the text is read in the format its detection finds
// (or the own layout), the problems go into a collection that lives in
// memory only, and the window shows it read-only.

#include <string>

#include "collection/kind_description.h"
#include "collection/run_result.h"
#include "settings/run_context.h"

class QWidget;

namespace zeb::viewer {

class CollectionWindow;

// A collection of the problems of the text at `textPath` (read through
// `context`), at most one collection's worth, as its bytes; `format` names the
// format read. Empty bytes and `failure` (kNoProblemFound) when no problem is
// found.
struct TextCollection {
  std::vector<std::uint8_t> bytes;
  std::string format;
  int problems = 0;  // the problems the text holds, those beyond a collection too
  RunResult failure;
};
TextCollection CollectionOfText(const RunContext& context, const KindDescription& kind,
                                const std::string& settingsPath, const std::string& textPath);

// Opens the read-only window on the text's problems, deleted when closed;
// nullptr once the user has been told why not.
CollectionWindow* OpenTextWindow(RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath, const std::string& textPath,
                                 QWidget* parent = nullptr);

}  // namespace zeb::viewer
