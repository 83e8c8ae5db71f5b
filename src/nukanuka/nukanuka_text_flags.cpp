// The output options of the NukaNuka writer, read from the settings file at
// each use so that a stored change applies to the next run.

#include "nukanuka/nukanuka_text_flags.h"

#include "nukanuka/nukanuka_settings.h"

namespace zeb {
namespace {

constexpr OutputOption kNukaNukaOutputOptions[] = {
    {setting::kNukaNukaOutHankaku, NUKTEXT_HANKAKU, "形式:", "半角", "全角"},
    {setting::kNukaNukaOutKeisen, NUKTEXT_KEISEN, "罫線:", "あり", "なし"},
    BlankCellOption(setting::kNukaNukaOutKuuhaku, NUKTEXT_KUUHAKU),
    {setting::kNukaNukaOutMondai, NUKTEXT_MONDAI, "問題出力:", "問題のみ出力", "全て出力"},
    // Walls and dots are not written with the problem only.
    {setting::kNukaNukaOutKabe, NUKTEXT_KABE, "ｶﾍﾞ/点出力:", {"'#/.'出力", "'■/・'出力"},
     {"'0'出力", "'０'出力"}, NUKTEXT_MONDAI, false},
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
  labels[3] = problemOnly ? "問題のみ出力" : "全て出力";
  // Walls and dots are written only with the whole solution.
  if (problemOnly) {
    labels[4] = "";
  } else if (flags & NUKTEXT_KABE) {
    labels[4] = half ? "ｶﾍﾞ/点 '#/.'" : "ｶﾍﾞ/点 '■/・'";
  } else {
    labels[4] = half ? "ｶﾍﾞ/点 '0/0'" : "ｶﾍﾞ/点 '０/０'";
  }
  labels[5] = "";
  labels[6] = "";
  return labels;
}

}  // namespace zeb
