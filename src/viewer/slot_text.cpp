/*
 * Turns a problem into clipboard text, and clipboard text into a slot record. Both directions use
 * VisitProblemType to get from a kind known at run time to its problem type, whose ProblemTraits
 * supply the copy format, the conversion and the test of fit. Copying reports a failure as an
 * empty string, pasting as a message in the result.
 */
#include "viewer/slot_text.h"

#include <QCoreApplication>

#include "formats/format_registry.h"
#include "kinds/kinds.h"
#include "formats/text_problem.h"
#include "ui/message_text.h"

namespace zeb::viewer {
namespace {

// Why a problem does not fit a slot of its kind, or "".
std::string MisfitText(const SlotFit& fit) {
  switch (fit.misfit) {
    case SlotFit::Misfit::kNone:
      return "";
    case SlotFit::Misfit::kNoCells:
      return MessageText(QT_TRANSLATE_NOOP("Messages", "問題にマスがありません。"));
    case SlotFit::Misfit::kTooWide:
      return MessageText(QT_TRANSLATE_NOOP("Messages", "問題の幅( %1 )が問題集に入る幅( %2 )を超えています。"),
                         {std::to_string(fit.width), std::to_string(fit.mostWidth)});
  }
  return "";
}

}  // namespace

std::string_view CopyFormatName(const KindDescription& format) {
  return VisitProblemType(format.kind, [](auto type) { return ProblemTraits<decltype(type)>::kCopyFormat; });
}

std::string CopiedText(const RunContext& context, const std::string& settingsPath,
                       const GridProblem& problem) {
  return VisitProblemType(problem.kind, [&](auto type) -> std::string {
    using Problem = decltype(type);
    const Format<Problem>* format = FindFormat<Problem>(ProblemTraits<Problem>::kCopyFormat);
    if (!format) return "";
    const Problem copied = ProblemTraits<Problem>::FromGrid(problem);
    MemoryFile out;
    WriteOptions options;
    options.settingsPath = settingsPath;
    options.run = &context;
    const auto writer = format->makeWriter(out, options);
    // The three calls run in this order and stop at the first failure: a problem the format cannot
    // express is not written at all, and bytes left in memory by a failed Write or Finish are not
    // returned.
    if (!writer->Unwritable(copied).empty() || !writer->Write(copied) || !writer->Finish()) return "";
    return std::string(out.bytes().begin(), out.bytes().end());
  });
}

PastedProblem ReadPastedProblem(const RunContext& context, const KindDescription& format,
                                const std::string& settingsPath, const std::string& text) {
  PastedProblem pasted;
  // Empty text, and text of blanks and line breaks alone, gets its own message before any format
  // is tried.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    pasted.error = MessageText(QT_TRANSLATE_NOOP("Messages", "クリップボードに問題がありません。"));
    return pasted;
  }
  VisitProblemType(format.kind, [&](auto kind) {
    using Problem = decltype(kind);
    const TextProblem<Problem> read = ReadProblemFromText<Problem>(context, text, settingsPath);
    if (!read.problem) {
      pasted.error = MessageText(QT_TRANSLATE_NOOP("Messages", "クリップボードの内容は%1の問題として読めません。"),
                                 {format.label});
      return;
    }
    // Set before the fit is tested, so a problem that was read but does not fit still names its
    // format beside the error.
    pasted.format = read.format;
    if (std::string misfit = MisfitText(ProblemTraits<Problem>::FitOf(*read.problem)); !misfit.empty()) {
      pasted.error = std::move(misfit);
      return;
    }
    pasted.record = RecordOf(*read.problem);
  });
  return pasted;
}

}  // namespace zeb::viewer
