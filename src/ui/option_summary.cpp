#include "ui/option_summary.h"

#include <QCheckBox>
#include <QLabel>

#include "settings/settings.h"

namespace zeb {
namespace {

bool On(const SettingKey& key, const std::string& path) { return ReadSetting(key, path) != 0; }

const char* Blank(bool halfWidth, bool space) {
  if (halfWidth) return space ? "空白 ' '" : "空白 '0'";
  return space ? "空白 '　'" : "空白 '０'";
}

// The three labels that both kinds begin with: layout, ruled lines, blank
// cells. Returns whether the layout is half-width.
bool FillLayoutLabels(OptionSummary& summary, const SettingKey& hankaku, const SettingKey& keisen,
                      const SettingKey& kuuhaku, const std::string& path) {
  const bool half = On(hankaku, path);
  summary.labels[0] = half ? "半角出力" : "全角出力";
  summary.labels[1] = On(keisen, path) ? "罫線あり" : "罫線なし";
  summary.labels[2] = Blank(half, On(kuuhaku, path));
  return half;
}

OptionSummary ZolmarSummary(const std::string& path) {
  namespace s = setting;
  OptionSummary summary{"'0'を認識する", On(s::kZolmarInZero, path), {}};
  const bool half = FillLayoutLabels(summary, s::kZolmarOutHankaku, s::kZolmarOutKeisen,
                                     s::kZolmarOutKuuhaku, path);
  auto& l = summary.labels;
  // The inserted '0' exists only in the half-width layout.
  l[3] = half && On(s::kZolmarOutZero, path) ? "'0'挿入する" : "'0'挿入しない";
  const bool problemOnly = On(s::kZolmarOutMondai, path);
  l[4] = problemOnly ? "問題のみ出力" : "全て出力";
  // Only solved digits can be told from given ones.
  l[5] = problemOnly ? "" : On(s::kZolmarOutSuuji, path) ? "数字区別あり" : "数字区別なし";
  l[6] = "";
  return summary;
}

OptionSummary NukaNukaSummary(const std::string& path) {
  namespace s = setting;
  OptionSummary summary{"罫線を認識する", On(s::kNukaNukaInKeisen, path), {}};
  const bool half = FillLayoutLabels(summary, s::kNukaNukaOutHankaku, s::kNukaNukaOutKeisen,
                                     s::kNukaNukaOutKuuhaku, path);
  auto& l = summary.labels;
  const bool problemOnly = On(s::kNukaNukaOutMondai, path);
  l[3] = problemOnly ? "問題のみ出力" : "全て出力";
  // Walls and dots are written only with the whole solution.
  if (problemOnly) {
    l[4] = "";
  } else if (On(s::kNukaNukaOutKabe, path)) {
    l[4] = half ? "ｶﾍﾞ/点 '#/.'" : "ｶﾍﾞ/点 '■/・'";
  } else {
    l[4] = half ? "ｶﾍﾞ/点 '0/0'" : "ｶﾍﾞ/点 '０/０'";
  }
  l[5] = "";
  l[6] = "";
  return summary;
}

}  // namespace

OptionSummary ReadOptionSummary(PuzzleKind kind, const std::string& settingsPath) {
  return kind == kKindZolmar ? ZolmarSummary(settingsPath) : NukaNukaSummary(settingsPath);
}

void ShowOptionSummary(const OptionSummary& summary, QCheckBox& recognize,
                       std::span<QLabel* const, kSummaryLabelCount> labels) {
  recognize.setText(QString::fromUtf8(summary.recognizeCaption));
  recognize.setChecked(summary.recognizeChecked);
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(QString::fromUtf8(summary.labels[i]));
}

}  // namespace zeb
