// The output options of the NukaNuka writer, read from the settings file at
// each use so that a stored change applies to the next run.

#include "nukanuka/nukanuka_text_flags.h"

#include "nukanuka/nukanuka_settings.h"

namespace zeb {
namespace {

constexpr OutputOption kNukaNukaOutputOptions[] = {
    {setting::kNukaNukaOutHankaku, NUKTEXT_HANKAKU, WindowText("Kinds", "形式:"), WindowText("Kinds", "半角"),
     WindowText("Kinds", "全角")},
    {setting::kNukaNukaOutKeisen, NUKTEXT_KEISEN, WindowText("Kinds", "罫線:"), WindowText("Kinds", "あり"),
     WindowText("Kinds", "なし")},
    BlankCellOption(setting::kNukaNukaOutKuuhaku, NUKTEXT_KUUHAKU),
    {setting::kNukaNukaOutMondai, NUKTEXT_MONDAI, WindowText("Kinds", "問題出力:"),
     WindowText("Kinds", "問題のみ出力"), WindowText("Kinds", "全て出力")},
    // Walls and dots are not written with the problem only.
    {setting::kNukaNukaOutKabe, NUKTEXT_KABE, WindowText("Kinds", "ｶﾍﾞ/点出力:"),
     {WindowText("Kinds", "'#/.'出力"), WindowText("Kinds", "'■/・'出力")},
     {WindowText("Kinds", "'0'出力"), WindowText("Kinds", "'０'出力")}, NUKTEXT_MONDAI, false},
};

}  // namespace

std::span<const OutputOption> NukaNukaOutputOptions() { return kNukaNukaOutputOptions; }

NukaNukaTextFlags ReadNukaNukaTextFlags(const RunContext& context, const std::string& settingsPath) {
  return ReadTextFlags(context, kNukaNukaOutputOptions, settingsPath);
}

OptionSummaryLabels NukaNukaOptionSummary(NukaNukaTextFlags flags) {
  OptionSummaryLabels labels{};
  const bool half = flags & NUKTEXT_HANKAKU;
  SummarizeLayout(labels, half, flags & NUKTEXT_KEISEN, flags & NUKTEXT_KUUHAKU);
  const bool problemOnly = flags & NUKTEXT_MONDAI;
  labels[3] = problemOnly ? WindowText("Kinds", "問題のみ出力") : WindowText("Kinds", "全て出力");
  // Walls and dots are written only with the whole solution.
  if (problemOnly) {
    labels[4] = "";
  } else if (flags & NUKTEXT_KABE) {
    labels[4] = half ? WindowText("Kinds", "ｶﾍﾞ/点 '#/.'") : WindowText("Kinds", "ｶﾍﾞ/点 '■/・'");
  } else {
    labels[4] = half ? WindowText("Kinds", "ｶﾍﾞ/点 '0/0'") : WindowText("Kinds", "ｶﾍﾞ/点 '０/０'");
  }
  labels[5] = "";
  labels[6] = "";
  return labels;
}

}  // namespace zeb
