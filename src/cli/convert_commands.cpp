// zebconv to-text and zebconv to-collection: the conversion runs of either kind.


#include "cli/command.h"
#include "formats/output_file.h"
#include "cli/standard_input.h"
#include "formats/collection_problems.h"
#include "formats/format_registry.h"
#include "formats/public_reading.h"
#include "kinds/kinds.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"
#include "platform/paths.h"
#include "platform/printable_text.h"

namespace zeb {
namespace {

enum class Direction { kToText, kToCollection };

class ConvertCommand : public Command {
 public:
  explicit ConvertCommand(Direction direction) : direction_(direction) {}

  std::string_view name() const override {
    return direction_ == Direction::kToText ? "to-text" : "to-collection";
  }
  std::string_view synopsis() const override {
    return direction_ == Direction::kToText
               ? "to-text [--kind K] [--settings FILE] [--set KEY=VALUE]... COLLECTION TEXT"
               : "to-collection [--kind K] [--settings FILE] [--set KEY=VALUE]... TEXT COLLECTION";
  }
  std::string_view summary() const override {
    return direction_ == Direction::kToText
               ? "append the problems of COLLECTION to TEXT (created when absent)"
               : "build COLLECTION from the problems in TEXT (replaces COLLECTION)";
  }

  int Execute(RunContext& context, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>&) const override {
    if (options.positional.size() != 2) return UsageFailure(streams, "needs two file names");
    const bool toText = direction_ == Direction::kToText;
    const std::string& collection = options.positional[toText ? 0 : 1];
    const std::string& text = options.positional[toText ? 1 : 0];
    const std::optional<PuzzleKind> kind = ResolveKind(options, collection);
    if (!kind)
      return UsageFailure(streams, CannotTellKind(collection).message);
    const KindDescription& description = DescriptionOf(*kind);
    if (auto error = ApplySettingOverrides(options, Section(description), context.overrides))
      return UsageFailure(streams, error->message);

    // Appending a collection's text to itself, or building a collection over
    // the text it is read from, would destroy the file being read.
    const std::string& source = toText ? collection : text;
    const std::string& target = toText ? text : collection;
    if (target != kStandardStream && IsSameFile(context.files, source, target))
      return WorkFailure(streams, "cannot convert " + source + ": " + target + " is the same file");

    const std::string settings = ResolveSettingsPath(context.files, options);
    if (toText && text == kStandardStream) return ToStandardOutput(context, streams, *kind, settings, collection);
    if (const std::string clash = OutputIsAnInput(context.files, target, {settings}); !clash.empty())
      return WorkFailure(streams, clash);
    const auto run = toText ? description.toText : description.toCollection;
    const RunResult result = run(context, settings, collection, text);
    // What the run mended is worth a line of its own, whatever came of the run.
    for (const UndoneAppend& notice : result.notices) streams.Err() << "zebconv: " << NoticeSentence(notice);
    if (!toText) HintAtPublicFormat(context, streams, *kind, settings, text, collection);
    if (!result.ok()) return WorkFailure(streams, DescribeRunResult(result));
    return kExitDone;
  }

  // to-text onto "-": the collection's text, as to-text would append it to a
  // new file, on standard output.
  static int ToStandardOutput(const RunContext& context, CommandStreams& streams, PuzzleKind kind,
                              const std::string& settings, const std::string& collection) {
    return VisitProblemType(kind, [&](auto type) {
      using Problem = decltype(type);
      WriteOptions write;
      write.settingsPath = settings;
      write.run = &context;
      File& out = streams.data();
      std::unique_ptr<FormatWriter<Problem>> writer = FindFormat<Problem>(kOwnFormatName)->makeWriter(out, write);
      bool written = true;
      const RunResult read = ReadCollectionProblems<Problem>(
          context, settings, collection, [&](const Problem& problem, int) { written = writer->Write(problem) && written; });
      if (!read.ok()) return WorkFailure(streams, DescribeRunResult(read));
      if (!writer->Finish() || !written)
        return WorkFailure(streams, "cannot write to the standard output: " + WriteCause(out).message());
      return static_cast<int>(kExitDone);
    });
  }

  // A text that a public format reads otherwise than the own reader did was
  // likely written in that format: the import command reads it so. The run
  // stays as it was; this is a line on stderr.
  static void HintAtPublicFormat(const RunContext& context, CommandStreams& streams, PuzzleKind kind,
                                 const std::string& settings, const std::string& text,
                                 const std::string& collection) {
    const std::optional<PublicReading> reading = VisitProblemType(kind, [&](auto problem) {
      return PublicReadingOf<decltype(problem)>(context, text, settings);
    });
    if (!reading) return;
    streams.Err() << "zebconv: the public format " << reading->format << " reads " << text << " otherwise ("
                  << Problems(reading->problems) << "); to read it so: zebconv import --from "
                  << reading->format << " " << text << " " << collection;
  }

 private:
  // The section whose options the run reads: the output or the input options.
  std::string_view Section(const KindDescription& kind) const {
    return direction_ == Direction::kToText ? kind.textOutSection : kind.textInOption.section;
  }

  Direction direction_;
};

}  // namespace

std::unique_ptr<Command> MakeToTextCommand() {
  return std::make_unique<ConvertCommand>(Direction::kToText);
}
std::unique_ptr<Command> MakeToCollectionCommand() {
  return std::make_unique<ConvertCommand>(Direction::kToCollection);
}

}  // namespace zeb
