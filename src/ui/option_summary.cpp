/*
 * Collects a kind's stored options into a summary and puts that summary on the window's controls;
 * the two steps share nothing but the OptionSummary.
 */
#include "ui/option_summary.h"

#include <QCheckBox>
#include <QLabel>

#include "kinds/kinds.h"
#include "settings/settings.h"
#include "ui/kind_texts.h"

namespace zeb {

// ShowOptionSummary uses one index for the controls and the texts, so the ids 114 to 120 must
// number as many as the labels a kind fills in.
static_assert(kSummaryLabelCount == kOptionSummaryLabels);

OptionSummary ReadOptionSummary(const RunContext& context, PuzzleKind kind,
                                const std::string& settingsPath) {
  const KindDescription& description = DescriptionOf(kind);
  // Any stored value other than 0 counts as checked.
  return {description.textInCaption, ReadSetting(context, description.textInOption, settingsPath) != 0,
          description.summarize(description.readTextFlags(context, settingsPath))};
}

void ShowOptionSummary(const OptionSummary& summary, QCheckBox& recognize,
                       std::span<QLabel* const, kSummaryLabelCount> labels) {
  recognize.setText(KindText(summary.recognizeCaption));
  // Showing the stored state stores nothing.
  const QSignalBlocker blocker(&recognize);
  recognize.setChecked(summary.recognizeChecked);
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(KindText(summary.labels[i]));
}

}  // namespace zeb
