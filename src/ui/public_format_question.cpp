/*
 * Offers to convert a text in a public format and does so if the user agrees. The puzzle kind
 * selects a problem type, and the template for that type reads the text, asks and converts.
 */
#include "ui/public_format_question.h"

#include "formats/public_reading.h"
#include "kinds/kinds.h"
#include "nukanuka/nukanuka_problem.h"
#include "ui/command_messages.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {
namespace {

template <class Problem>
std::optional<RunResult> AskAndConvert(const std::string& settingsPath, const std::string& collectionPath, const std::string& textPath,
                   const std::string& textName, const std::function<bool(const std::string&)>& confirm) {
  const std::optional<PublicReading> reading = PublicReadingOf<Problem>(textPath, settingsPath);
  // Without a differing reading the question is not asked at all. Both this case and a No give
  // nullopt, which sends the caller on to its own conversion.
  if (!reading || !confirm(PublicFormatQuestion(textName, reading->format, reading->problems)))
    return std::nullopt;
  // A result is returned even when this run failed, so the caller does not convert a second time.
  return ConvertInFormat<Problem>(collectionPath, textPath, reading->format, settingsPath);
}

}  // namespace

std::optional<RunResult> ConvertInPublicFormatOnRequest(PuzzleKind kind, const std::string& settingsPath,
                                    const std::string& collectionPath, const std::string& textPath,
                                    const std::string& textName,
                                    const std::function<bool(const std::string& question)>& confirm) {
  // The argument serves only for its type; its value is not used.
  return VisitProblemType(kind, [&](auto problem) {
    return AskAndConvert<decltype(problem)>(settingsPath, collectionPath, textPath, textName, confirm);
  });
}

}  // namespace zeb
