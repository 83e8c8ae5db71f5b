// The output options of the ZOLMAR writers, read from the settings file at
// each use so that a stored change applies to the next run.

#include "zolmar/zolmar_text_flags.h"

#include "zolmar/zolmar_settings.h"

namespace zeb {
namespace {

constexpr OutputOption kZolmarOutputOptions[] = {
    {setting::kZolmarOutHankaku, ZOLTEXT_HANKAKU, WindowText("Kinds", "形式:"), WindowText("Kinds", "半角"),
     WindowText("Kinds", "全角")},
    {setting::kZolmarOutKeisen, ZOLTEXT_KEISEN, WindowText("Kinds", "罫線:"), WindowText("Kinds", "あり"),
     WindowText("Kinds", "なし")},
    BlankCellOption(setting::kZolmarOutKuuhaku, ZOLTEXT_KUUHAKU),
    // A '0' before each cell exists only in the half-width layout.
    {setting::kZolmarOutZero, ZOLTEXT_ZERO, WindowText("Kinds", "'0'挿入:"), WindowText("Kinds", "挿入する"),
     WindowText("Kinds", "挿入しない"), ZOLTEXT_HANKAKU, true},
    {setting::kZolmarOutMondai, ZOLTEXT_MONDAI, WindowText("Kinds", "問題出力:"), WindowText("Kinds", "問題のみ出力"),
     WindowText("Kinds", "全て出力")},
    // Non-given digits are not written with the problem only.
    {setting::kZolmarOutSuuji, ZOLTEXT_SUUJI, WindowText("Kinds", "数字区別:"), WindowText("Kinds", "区別する"),
     WindowText("Kinds", "区別しない"), ZOLTEXT_MONDAI, false},
};

}  // namespace

std::span<const OutputOption> ZolmarOutputOptions() { return kZolmarOutputOptions; }

ZolmarTextFlags ReadZolmarTextFlags(const RunContext& context, const std::string& settingsPath) {
  return ReadTextFlags(context, kZolmarOutputOptions, settingsPath);
}

OptionSummaryLabels ZolmarOptionSummary(ZolmarTextFlags flags) {
  OptionSummaryLabels labels{};
  const bool half = flags & ZOLTEXT_HANKAKU;
  SummarizeLayout(labels, half, flags & ZOLTEXT_KEISEN, flags & ZOLTEXT_KUUHAKU);
  // The inserted '0' exists only in the half-width layout.
  labels[3] = half && (flags & ZOLTEXT_ZERO) ? WindowText("Kinds", "'0'挿入する") : WindowText("Kinds", "'0'挿入しない");
  const bool problemOnly = flags & ZOLTEXT_MONDAI;
  labels[4] = problemOnly ? WindowText("Kinds", "問題のみ出力") : WindowText("Kinds", "全て出力");
  // Only solved digits can be told from given ones.
  labels[5] = problemOnly                  ? ""
              : (flags & ZOLTEXT_SUUJI) ? WindowText("Kinds", "数字区別あり")
                                        : WindowText("Kinds", "数字区別なし");
  labels[6] = "";
  return labels;
}

}  // namespace zeb
