#include "viewer/slot_text.h"

#include "formats/format_registry.h"
#include "kinds/kinds.h"
#include "platform/memory_file_system.h"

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
  if (problem.width == 0 || problem.height == 0) return "問題にマスがありません。";
  if (problem.width > kNukaNukaMaxWidth)
    return "問題の幅( " + std::to_string(problem.width) + " )が集の上限( " +
           std::to_string(kNukaNukaMaxWidth) + " )を超えています。";
  return "";
}

// Where the pasted text lies while the formats read it.
constexpr const char* kPastedPath = "/clipboard.txt";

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
    pasted.error = "クリップボードに問題がありません。";
    return pasted;
  }
  // The formats read files; the text is one, in memory, for them.
  MemoryFileSystem memory;
  memory.SetContents(kPastedPath, Bytes(text.begin(), text.end()));
  const RunContext run{memory, context.services, context.overrides, {}};
  const ReadContext read{"クリップボード", settingsPath, {}, nullptr, &run};
  VisitProblemType(format.kind, [&](auto kind) {
    using Problem = decltype(kind);
    OpenedText<Problem> opened = OpenText<Problem>(kPastedPath, "", read);
    Problem problem;
    if (!opened.reader || !opened.reader->Next(problem)) {
      pasted.error = "クリップボードの内容は" + std::string(format.label) + "の問題として読めません。";
      return;
    }
    pasted.format = std::string(opened.format->name);
    if (std::string misfit = Misfit(problem); !misfit.empty()) {
      pasted.error = std::move(misfit);
      return;
    }
    pasted.record = RecordOf(problem);
  });
  return pasted;
}

}  // namespace zeb::viewer
