#pragma once
// What the collection window shows of a verdict: a short word under each
// thumbnail and the whole verdict in Japanese for the board, the tooltip and
// screen readers.

#include <QString>
#include <optional>

#include "solve/solve_check.h"

namespace zeb::viewer {

// 唯一解, 解なし, 複数解, 規則違反, 解と不一致, 不正な値.
QString VerdictWord(const CheckResult& verdict);

// The verdict with the rule and its place: "規則違反: 2行3列に2×2の壁".
QString VerdictSentence(const CheckResult& verdict);

// What a slot shows besides a verdict: 空き for an empty slot, 判定中 while
// the checker runs.
inline const QString kEmptyWord = QStringLiteral("空き");
inline const QString kPendingWord = QStringLiteral("判定中");
// A problem whose check was cancelled before it was reached.
inline const QString kUncheckedWord = QStringLiteral("未判定");

}  // namespace zeb::viewer
