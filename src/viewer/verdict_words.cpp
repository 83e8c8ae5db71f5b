#include "viewer/verdict_words.h"

#include <QCoreApplication>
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

constexpr std::array kPhrases = {
    Phrase{R"(^digit (\d+) twice in row (\d+)$)", QT_TRANSLATE_NOOP("Rules", "\\2行目に数字\\1が二つ")},
    Phrase{R"(^digit (\d+) twice in column (\d+)$)", QT_TRANSLATE_NOOP("Rules", "\\2列目に数字\\1が二つ")},
    Phrase{R"(^digit (\d+) twice in box (\d+)$)", QT_TRANSLATE_NOOP("Rules", "\\2番目のブロックに数字\\1が二つ")},
    Phrase{R"(^cell value (\d+) has no meaning at (.+)$)", QT_TRANSLATE_NOOP("Rules", "\\2の値\\1は意味を持たない")},
    Phrase{R"(^2×2 wall at (.+)$)", QT_TRANSLATE_NOOP("Rules", "\\1に2×2の壁")},
    Phrase{R"(^two numbers in one island at (.+)$)", QT_TRANSLATE_NOOP("Rules", "\\1: ひとつの島に数字が二つ")},
    Phrase{R"(^island too big for its number at (.+)$)", QT_TRANSLATE_NOOP("Rules", "\\1: 島が数字より大きい")},
    Phrase{R"(^island too small for its number at (.+)$)", QT_TRANSLATE_NOOP("Rules", "\\1: 島が数字より小さい")},
    Phrase{R"(^island without a number at (.+)$)", QT_TRANSLATE_NOOP("Rules", "\\1: 数字のない島")},
    Phrase{R"(^walls not joined$)", QT_TRANSLATE_NOOP("Rules", "壁がつながっていない")},
    Phrase{R"(^digit (\d+) at (.+) disagrees with the solution$)", QT_TRANSLATE_NOOP("Rules", "\\2の数字\\1が解と合わない")},
    Phrase{R"(^wall at (.+) disagrees with the solution$)", QT_TRANSLATE_NOOP("Rules", "\\1の壁が解と合わない")},
    Phrase{R"(^dot at (.+) disagrees with the solution$)", QT_TRANSLATE_NOOP("Rules", "\\1の点が解と合わない")},
    Phrase{R"(^no cells$)", QT_TRANSLATE_NOOP("Rules", "マスがない")},
};

// "row 3, column 4" → "3行4列".
QString JapanesePlaces(QString text) {
  static const QRegularExpression place(QStringLiteral(R"(row (\d+), column (\d+))"));
  return text.replace(place, QCoreApplication::translate("Rules", "\\1行\\2列"));
}

QString JapaneseRule(const std::string& message) {
  const QString text = JapanesePlaces(QString::fromStdString(message));
  for (const Phrase& phrase : kPhrases) {
    const QRegularExpression pattern(QString::fromUtf8(phrase.english));
    if (pattern.match(text).hasMatch()) {
      QString translated = text;
      return translated.replace(pattern, QCoreApplication::translate("Rules", phrase.japanese));
    }
  }
  return text;  // a sentence not known here is shown as the checker says it
}

}  // namespace

QString VerdictWord(const CheckResult& verdict) {
  switch (verdict.verdict) {
    case CheckVerdict::kUnique:
      return QCoreApplication::translate("Verdicts", "唯一解");
    case CheckVerdict::kNoSolution:
      return QCoreApplication::translate("Verdicts", "解なし");
    case CheckVerdict::kSeveralSolutions:
      return QCoreApplication::translate("Verdicts", "複数解");
    case CheckVerdict::kRuleBroken:
      return QCoreApplication::translate("Verdicts", "規則違反");
    case CheckVerdict::kMarkDisagrees:
      return QCoreApplication::translate("Verdicts", "解と不一致");
    case CheckVerdict::kBadCell:
      return QCoreApplication::translate("Verdicts", "不正な値");
    case CheckVerdict::kUndecided:
      return QCoreApplication::translate("Verdicts", "判定できず");
    // A player's answer; a problem's check gives neither.
    case CheckVerdict::kComplete:
      return QCoreApplication::translate("Verdicts", "完成");
    case CheckVerdict::kNotFinished:
      return QCoreApplication::translate("Verdicts", "未完成");
  }
  return {};
}

QString VerdictSentence(const CheckResult& verdict) {
  switch (verdict.verdict) {
    case CheckVerdict::kRuleBroken:
    case CheckVerdict::kMarkDisagrees:
    case CheckVerdict::kBadCell:
      return VerdictWord(verdict) + QStringLiteral(": ") + JapaneseRule(verdict.message);
    default:
      return VerdictWord(verdict);
  }
}

QString EmptyWord() { return QCoreApplication::translate("Verdicts", "空き"); }
QString PendingWord() { return QCoreApplication::translate("Verdicts", "判定中"); }
QString UncheckedWord() { return QCoreApplication::translate("Verdicts", "未判定"); }

}  // namespace zeb::viewer
