/*
 * Folds a kind's stored output options into one flag word, and words the summary labels for flags
 * already decoded by the caller.
 */
#include "collection/kind_description.h"

namespace zeb {

unsigned ReadTextFlags(const RunContext& context, std::span<const OutputOption> options,
                       const std::string& settingsPath) {
  unsigned flags = 0;
  for (const OutputOption& option : options) {
    // Any nonzero value sets the bit; dependsOn is not consulted here.
    if (ReadSetting(context, option.key, settingsPath) != 0) flags |= option.flag;
  }
  return flags;
}

void SummarizeLayout(OptionSummaryLabels& labels, bool hankaku, bool keisen, bool kuuhaku) {
  labels[0] = hankaku ? WindowText("Kinds", "半角出力") : WindowText("Kinds", "全角出力");
  labels[1] = keisen ? WindowText("Kinds", "罫線あり") : WindowText("Kinds", "罫線なし");
  // The quoted blank matches the layout's width; labels 3 to 6 stay as the caller left them.
  if (hankaku) {
    labels[2] = kuuhaku ? WindowText("Kinds", "空白 ' '") : WindowText("Kinds", "空白 '0'");
  } else {
    labels[2] = kuuhaku ? WindowText("Kinds", "空白 '　'") : WindowText("Kinds", "空白 '０'");
  }
}

}  // namespace zeb
