#pragma once
// The option summary under the to-text button: labels 114-120 and the caption
// and state of check box 112, for the kind that type list 105 shows, read from
// the settings file at every update.

#include <array>
#include <span>
#include <string>

#include "collection/puzzle_kind.h"
#include "settings/run_context.h"
#include "ui/main_template.h"

class QCheckBox;
class QLabel;

namespace zeb {

struct OptionSummary {
  const char* recognizeCaption;                          // check box 112, UTF-8
  bool recognizeChecked;                                 // check box 112
  std::array<const char*, kSummaryLabelCount> labels;    // 114-120, UTF-8 ("" when empty)
};

// The summary of the kind that DescriptionOf(kind) describes, from the settings file
// at `settingsPath`: its input option and its output options.
OptionSummary ReadOptionSummary(const RunContext& context, PuzzleKind kind,
                                const std::string& settingsPath);

// Sets all eight controls from `summary`: the caption and state of check box
// 112 and the labels 114-120, the empty ones emptied.
void ShowOptionSummary(const OptionSummary& summary, QCheckBox& recognize,
                       std::span<QLabel* const, kSummaryLabelCount> labels);

}  // namespace zeb
