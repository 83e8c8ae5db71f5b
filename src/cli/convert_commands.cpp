// zebconv to-text and zebconv to-collection: the conversion runs of either kind.


#include "cli/command.h"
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
    if (IsSameFile(context.files, source, target))
      return WorkFailure(streams, "cannot convert " + source + ": " + target + " is the same file");

    const std::string settings = ResolveSettingsPath(context.files, options);
    if (const std::string clash = OutputIsAnInput(context.files, target, {settings}); !clash.empty())
      return WorkFailure(streams, clash);
    const auto run = toText ? description.toText : description.toCollection;
    const RunResult result = run(context, settings, collection, text);
    // What the run mended is worth a line of its own, whatever came of the run.
    for (const std::string& notice : result.notices) streams.Err() << "zebconv: " << notice;
    if (!result.ok()) return WorkFailure(streams, DescribeRunResult(result));
    return kExitDone;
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
