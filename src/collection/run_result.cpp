/*
 * Words a run's result as one sentence, and writes and reads back the notice of an undone append.
 * Writer and parser share the same three text pieces, so rewording one keeps them in step.
 */
#include "collection/run_result.h"

namespace zeb {
namespace {

constexpr std::string_view kUndoneBefore = "an interrupted append to ";
constexpr std::string_view kUndoneMiddle = " was undone (cut back to ";
constexpr std::string_view kUndoneAfter = " bytes)";

// What failed, as the start of the sentence; the file and the cause follow.
const char* FailureVerb(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::kNoProblemFound:
      return "no problem found in";
    case RunOutcome::kCannotUpgrade:
      return "cannot upgrade";
    case RunOutcome::kCannotOpenCollection:
    case RunOutcome::kCannotOpenText:
      return "cannot open";
    case RunOutcome::kCannotCreateCollection:
    case RunOutcome::kCannotCreateText:
      return "cannot create";
    case RunOutcome::kReadFailed:
      return "cannot read";
    case RunOutcome::kWriteFailed:
      return "cannot write";
    case RunOutcome::kDone:
    case RunOutcome::kRefused:
      break;
  }
  // Success and refusal are worded by DescribeRunResult before it asks for a verb.
  return "cannot convert";
}

}  // namespace

std::string DescribeRunResult(const RunResult& result) {
  if (result.ok()) {
    return std::to_string(result.problems) + (result.problems == 1 ? " problem" : " problems") +
           " converted";
  }
  // A refusal's cause is a predicate, so no colon parts it from the file: "X is read-only".
  if (result.outcome == RunOutcome::kRefused) return result.file + " " + result.cause;
  std::string sentence = FailureVerb(result.outcome);
  sentence += ' ';
  sentence += result.file;
  // Asking RunCause, not the field, gives an upgrade failure without a cause its reason too.
  if (const std::string cause = RunCause(result); !cause.empty()) sentence += ": " + cause;
  return sentence;
}

std::string RunCause(const RunResult& result) {
  if (result.cause.empty() && result.outcome == RunOutcome::kCannotUpgrade)
    return "not a collection in the current layout";
  return result.cause;
}

std::string UndoneAppendNotice(const std::string& text, long long length) {
  return std::string(kUndoneBefore) + text + std::string(kUndoneMiddle) + std::to_string(length) +
         std::string(kUndoneAfter);
}

std::optional<UndoneAppend> ParseUndoneAppendNotice(std::string_view notice) {
  if (!notice.starts_with(kUndoneBefore) || !notice.ends_with(kUndoneAfter)) return std::nullopt;
  // The search runs from the end because the file's name may itself contain these words.
  const std::size_t middle = notice.rfind(kUndoneMiddle);
  if (middle == std::string_view::npos || middle < kUndoneBefore.size()) return std::nullopt;
  // For "a.txt" cut back to 120 bytes, the middle starts at 30 and the number at 55; 65 - 7 - 30 -
  // 25 leaves 3 digits.
  const std::string_view number = notice.substr(middle + kUndoneMiddle.size(),
                                                notice.size() - kUndoneAfter.size() - middle - kUndoneMiddle.size());
  // Digits only: std::stoll would also take a sign, leading blanks or trailing text.
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return UndoneAppend{std::string(notice.substr(kUndoneBefore.size(), middle - kUndoneBefore.size())),
                      std::stoll(std::string(number))};
}

}  // namespace zeb
