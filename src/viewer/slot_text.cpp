#include "viewer/slot_text.h"

#include <QCoreApplication>

#include "formats/format_registry.h"
#include "kinds/kinds.h"
#include "formats/text_problem.h"
#include "ui/message_text.h"

namespace zeb::viewer {
namespace {

std::string_view CopyFormatOf(const ZolmarProblem&) { return "line"; }
std::string_view CopyFormatOf(const NukaNukaProblem&) { return "url"; }

ZolmarProblem ProblemOf(const GridProblem& problem, ZolmarProblem kind) {
  kind.status = ZOL_STATUS_FROM_TEXT;
  std::copy_n(problem.cells.begin(), std::min<std::size_t>(problem.cells.size(), kZolmarCells),
              kind.cells.begin());
  return kind;
}

NukaNukaProblem ProblemOf(const GridProblem& problem, NukaNukaProblem) {
  return {1, static_cast<std::uint8_t>(problem.width), static_cast<std::uint8_t>(problem.height),
          problem.cells};
}

// Whether the problem fits a slot of its kind.
std::string Misfit(const ZolmarProblem&) { return ""; }
std::string Misfit(const NukaNukaProblem& problem) {
  if (problem.width == 0 || problem.height == 0)
    return MessageText(QT_TRANSLATE_NOOP("Messages", "問題にマスがありません。"));
  if (problem.width > kNukaNukaMaxWidth)
    return MessageText(QT_TRANSLATE_NOOP("Messages", "問題の幅( %1 )が問題集に入る幅( %2 )を超えています。"),
                       {std::to_string(problem.width), std::to_string(kNukaNukaMaxWidth)});
  return "";
}

}  // namespace

std::string_view CopyFormatName(const KindDescription& format) {
  return VisitProblemType(format.kind, [](auto kind) { return CopyFormatOf(kind); });
}

std::string CopiedText(const RunContext& context, const std::string& settingsPath,
                       const GridProblem& problem) {
  return VisitProblemType(problem.kind, [&](auto kind) -> std::string {
    using Problem = decltype(kind);
    const Format<Problem>* format = FindFormat<Problem>(CopyFormatOf(kind));
    if (!format) return "";
    const Problem copied = ProblemOf(problem, kind);
    MemoryFile out;
    WriteOptions options;
    options.settingsPath = settingsPath;
    options.run = &context;
    const auto writer = format->makeWriter(out, options);
    if (!writer->Unwritable(copied).empty() || !writer->Write(copied) || !writer->Finish()) return "";
    return std::string(out.bytes().begin(), out.bytes().end());
  });
}

PastedProblem ReadPastedProblem(const RunContext& context, const KindDescription& format,
                                const std::string& settingsPath, const std::string& text) {
  PastedProblem pasted;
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
    pasted.format = read.format;
    if (std::string misfit = Misfit(*read.problem); !misfit.empty()) {
      pasted.error = std::move(misfit);
      return;
    }
    pasted.record = RecordOf(*read.problem);
  });
  return pasted;
}

}  // namespace zeb::viewer
