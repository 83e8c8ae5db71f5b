#include "collection/run_result.h"

namespace zeb {
namespace {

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
  return "cannot convert";
}

}  // namespace

std::string DescribeRunResult(const RunResult& result) {
  if (result.ok()) {
    return std::to_string(result.problems) + (result.problems == 1 ? " problem" : " problems") +
           " converted";
  }
  if (result.outcome == RunOutcome::kRefused) return result.file + " " + result.cause;
  std::string sentence = FailureVerb(result.outcome);
  sentence += ' ';
  sentence += result.file;
  std::string cause = result.cause;
  if (cause.empty() && result.outcome == RunOutcome::kCannotUpgrade)
    cause = "not a collection in the current layout";
  if (!cause.empty()) sentence += ": " + cause;
  return sentence;
}

}  // namespace zeb
