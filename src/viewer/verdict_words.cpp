/*
 * Turns a check result into Japanese words. VerdictWord maps the verdict to a fixed word;
 * VerdictSentence adds the checker's message for the verdicts that name a rule or a place. That
 * message is translated in two steps: places first, then the whole sentence by the first matching
 * entry of kPhrases.
 */
#include "viewer/verdict_words.h"

#include <QRegularExpression>
#include <array>

namespace zeb::viewer {
namespace {

// The checker's sentences and their Japanese forms; \1, \2 stand for what
// the sentence names (a digit, a value, a place already translated).
struct Phrase {
  const char* english;
  const char* japanese;
};

// Each pattern is anchored at both ends, so it replaces the whole sentence or nothing. The numbers
// in the Japanese text refer to the groups of the English pattern and may change their order:
// "digit 5 twice in row 3" becomes "3行目に数字5が二つ".
constexpr std::array kPhrases = {
    Phrase{R"(^digit (\d+) twice in row (\d+)$)", R"(\2行目に数字\1が二つ)"},
    Phrase{R"(^digit (\d+) twice in column (\d+)$)", R"(\2列目に数字\1が二つ)"},
    Phrase{R"(^digit (\d+) twice in box (\d+)$)", R"(\2番目のブロックに数字\1が二つ)"},
    Phrase{R"(^cell value (\d+) has no meaning at (.+)$)", R"(\2の値\1は意味を持たない)"},
    Phrase{R"(^2×2 wall at (.+)$)", R"(\1に2×2の壁)"},
    Phrase{R"(^two numbers in one island at (.+)$)", R"(\1: ひとつの島に数字が二つ)"},
    Phrase{R"(^island too big for its number at (.+)$)", R"(\1: 島が数字より大きい)"},
    Phrase{R"(^island too small for its number at (.+)$)", R"(\1: 島が数字より小さい)"},
    Phrase{R"(^island without a number at (.+)$)", R"(\1: 数字のない島)"},
    Phrase{R"(^walls not joined$)", R"(壁がつながっていない)"},
    Phrase{R"(^digit (\d+) at (.+) disagrees with the solution$)", R"(\2の数字\1が解と合わない)"},
    Phrase{R"(^wall at (.+) disagrees with the solution$)", R"(\1の壁が解と合わない)"},
    Phrase{R"(^dot at (.+) disagrees with the solution$)", R"(\1の点が解と合わない)"},
    Phrase{R"(^no cells$)", R"(マスがない)"},
};

// "row 3, column 4" → "3行4列".
QString JapanesePlaces(QString text) {
  // Needs both row and column, so the lone "row 3" of a repeated digit is left for the phrases to
  // translate.
  static const QRegularExpression place(QStringLiteral(R"(row (\d+), column (\d+))"));
  return text.replace(place, QStringLiteral(R"(\1行\2列)"));
}

QString JapaneseRule(const std::string& message) {
  // Places are translated first because the phrases copy them through (.+) unchanged: "2×2 wall at
  // row 2, column 3" becomes "2×2 wall at 2行3列" and then "2行3列に2×2の壁".
  const QString text = JapanesePlaces(QString::fromStdString(message));
  for (const Phrase& phrase : kPhrases) {
    const QRegularExpression pattern(QString::fromUtf8(phrase.english));
    if (pattern.match(text).hasMatch()) {
      // QString::replace changes the string it is called on, hence the copy of the const text.
      QString translated = text;
      return translated.replace(pattern, QString::fromUtf8(phrase.japanese));
    }
  }
  return text;  // a sentence not known here is shown as the checker says it
}

}  // namespace

QString VerdictWord(const CheckResult& verdict) {
  switch (verdict.verdict) {
    case CheckVerdict::kUnique:
      return QStringLiteral("唯一解");
    case CheckVerdict::kNoSolution:
      return QStringLiteral("解なし");
    case CheckVerdict::kSeveralSolutions:
      return QStringLiteral("複数解");
    case CheckVerdict::kRuleBroken:
      return QStringLiteral("規則違反");
    case CheckVerdict::kMarkDisagrees:
      return QStringLiteral("解と不一致");
    case CheckVerdict::kBadCell:
      return QStringLiteral("不正な値");
    case CheckVerdict::kUndecided:
      return QStringLiteral("判定できず");
    // A player's answer; a problem's check gives neither.
    case CheckVerdict::kComplete:
      return QStringLiteral("完成");
    case CheckVerdict::kNotFinished:
      return QStringLiteral("未完成");
  }
  // Reached only with a value that none of the cases names; the word is then empty.
  return {};
}

QString VerdictSentence(const CheckResult& verdict) {
  switch (verdict.verdict) {
    // These three verdicts use the checker's message for the rule, value or place; for the others
    // the word alone is the sentence and the message is not shown.
    case CheckVerdict::kRuleBroken:
    case CheckVerdict::kMarkDisagrees:
    case CheckVerdict::kBadCell:
      return VerdictWord(verdict) + QStringLiteral(": ") + JapaneseRule(verdict.message);
    default:
      return VerdictWord(verdict);
  }
}

}  // namespace zeb::viewer
