/*
 * Offers to import a text in a public format and, if the user agrees, does so. The puzzle kind
 * picks the problem type, the text is read in that type, and the counts of both readings shape the
 * question and its default answer.
 */
#include "ui/public_format_question.h"

#include "formats/public_reading.h"
#include "kinds/solve/kinds_solve.h"
#include "ui/command_messages.h"

namespace zeb {
namespace {

// Yes first when the public reading keeps the rules, or keeps them at least
// as well as the own one, which is then no better a choice.
bool PublicReadingFirst(const PublicReading& reading) {
  // A public reading without broken rules wins outright, as it does when the own reader found no
  // problems. Otherwise the broken ones are compared: 2 against 3 gives Yes first, 2 against 1
  // gives No.
  if (reading.breaking == 0 || reading.own == 0) return true;
  return reading.ownBreaking > 0 && reading.breaking <= reading.ownBreaking;
}

template <class Problem>
std::optional<ProblemSetResult> AskAndConvert(
    const RunContext& context, const std::string& settingsPath, const std::string& collectionPath,
    const std::string& textPath, const std::string& textName,
    const std::function<bool(const std::string&, bool)>& confirm) {
  const std::optional<PublicReading> reading = PublicReadingOf<Problem>(
      context, textPath, settingsPath,
      [](const Problem& problem) { return !SolveTraits<Problem>::CheckRules(problem).ok(); });
  // No differing public reading and a No from the user both end in nullopt, so the caller goes on
  // with its own conversion either way.
  if (!reading) return std::nullopt;
  const std::string question = PublicFormatQuestion(textName, reading->format, reading->problems, reading->breaking,
                                                    reading->own, reading->ownBreaking);
  if (!confirm(question, PublicReadingFirst(*reading))) return std::nullopt;
  return ConvertInFormat<Problem>(context, collectionPath, textPath, reading->format, settingsPath);
}

}  // namespace

std::optional<ProblemSetResult> ConvertInPublicFormatOnRequest(
    const RunContext& context, PuzzleKind kind, const std::string& settingsPath, const std::string& collectionPath,
    const std::string& textPath, const std::string& textName,
    const std::function<bool(const std::string& question, bool yesFirst)>& confirm) {
  // The visitor's argument serves only for its type, which selects the template instance.
  return VisitProblemType(kind, [&](auto problem) {
    return AskAndConvert<decltype(problem)>(context, settingsPath, collectionPath, textPath, textName, confirm);
  });
}

}  // namespace zeb
