// zebconv export: every problem of collections, in slot order, as a text in
// one of the formats, or through another export target.

#include <cerrno>

#include "cli/command.h"
#include "cli/export_targets.h"
#include "cli/text_target.h"
#include "formats/collection_export.h"
#include "formats/format_registry.h"
#include "kinds/kinds.h"
#include "platform/paths.h"

namespace zeb {
namespace {

// Offers two kinds of output behind one --to: text formats, written through ExportCollections, and
// the entries of ExportTargets(), which do their own work. Execute makes the checks common to both
// first, so a bad kind or encoding is reported before either one starts.
class ExportCommand : public Command {
 public:
  std::string_view name() const override { return "export"; }
  // The line break and the repeated "zebconv export" separate the two forms. SynopsisForms in
  // help_text.cpp splits the joined text at that repetition, so the second form must keep it.
  std::string_view synopsis() const override {
    return "export --to FORMAT [--encoding utf-8|sjis] [--line-end lf|crlf] [--kind K] [--settings FILE] "
           "COLLECTION... OUTPUT\n"
           "  zebconv export --to svg|png [--kind K] [--settings FILE] [--slot N] [--solutions] "
           "[--dpi N] COLLECTION DIR";
  }
  std::string_view summary() const override {
    return "write every problem of the collections to OUTPUT (- for standard output) in FORMAT;\n"
           "      or with --to svg|png an image of each problem into DIR, drawn as the grid layout\n"
           "      prints it (NAME-001.svg ...; PNG at --dpi dots per inch, 150 without it)";
  }
  // slot and dpi are listed although text formats refuse them: the lists belong to the command as
  // a whole, and Execute sorts out which target may have them.
  std::vector<std::string> valuedOptions() const override {
    return {"to", "encoding", "line-end", "slot", "dpi"};
  }
  std::vector<std::string> flagOptions() const override { return {"solutions"}; }

  int Execute(RunContext& context, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>&) const override {
    const std::string to = options.Value("to").value_or("");
    if (to.empty()) return UsageFailure(streams, "needs --to FORMAT");
    // The last word is the output, so "a.zol b.zol out.txt" gives the collections a.zol and b.zol
    // and the output out.txt. The check also keeps front() and end() - 1 below valid.
    if (options.positional.size() < 2) return UsageFailure(streams, "needs at least one collection and an output");
    const std::vector<std::string> collections(options.positional.begin(), options.positional.end() - 1);
    const std::string& output = options.positional.back();
    const std::optional<PuzzleKind> kind = ResolveKind(options, collections.front());
    if (!kind)
      return UsageFailure(streams, CannotTellKind(collections.front()).message);
    for (const std::string& collection : collections) {
      // With --kind given, that kind holds for all the collections and the names are not compared.
      // Without it, a name whose kind cannot be told yields an empty optional, which differs from
      // `kind` and is refused here too.
      if (!options.kind && ResolveKind(options, collection) != kind)
        return UsageFailure(streams, "'" + collection + "' is not of the same kind as '" + collections.front() + "'");
    }

    // --encoding and --line-end are checked for every target, the image ones
    // too, as they always were.
    WriteOptions checked;
    // `checked` serves only to find errors and is then dropped; the options for the text itself
    // come from ReadTextTarget further down.
    if (const std::string error = ReadTextWriteOptions(options, checked); !error.empty())
      return UsageFailure(streams, error);
    const std::string settings = ResolveSettingsPath(context.files, options);

    return VisitProblemType(*kind, [&](auto problem) {
      using Problem = decltype(problem);
      // A text format of this kind takes precedence over an export target of the same name. A name
      // found in neither table goes on to ReadTextTarget.
      if (FindFormat<Problem>(to) == nullptr) {
        for (const ExportTarget& target : ExportTargets())
          if (target.name == to)
            return target.run({&options, &context, &streams});
      }
      TextTarget<Problem> text;
      if (const std::string error = ReadTextTarget(options, to, context, settings, text); !error.empty())
        return UsageFailure(streams, error);
      // These checks must come after the target loop, which has already returned for targets that
      // use the options. Here only text output is left, where they would otherwise be ignored
      // without a word.
      for (const auto& [option, value] : options.valued)
        if (option == "slot" || option == "dpi") return UsageFailure(streams, "--" + option + " is for --to svg and png");
      if (options.HasFlag("solutions")) return UsageFailure(streams, "--solutions is for --to svg and png");
      return Export<Problem>(context, streams, to, collections, output, text.write);
    });
  }

 private:
  // The text through the one export that the window uses too, which makes
  // every check of the output.
  template <class Problem>
  int Export(const RunContext& context, CommandStreams& streams, const std::string& to,
             const std::vector<std::string>& collections, const std::string& output,
             const WriteOptions& options) const {
    const ExportReport report = ExportCollections<Problem>(
        context, {to, collections, output, options},
        [&](const std::string& collection, int slot, const std::string& why) {
          // Slots count from 0 in the code and from 1 in messages: slot 0 is reported as problem
          // 1.
          streams.Err() << collection << ": problem " << slot + 1 << " cannot be written as " << to << ": " << why;
        });
    if (!report.result.ok()) return WorkFailure(streams, DescribeRunResult(report.result));
    // With 12 problems written and 2 skipped, the line ends in "(2 problems left out)"; with none
    // skipped, the bracket is absent.
    PrintedLine(streams, output == "-") << "wrote " << Problems(report.result.problems) << " as " << to << " to "
                                        << output
                                        << (report.skipped ? " (" + Problems(report.skipped) + " left out)" : "");
    // Skipped problems do not stop the export, but they make the exit code 1, so a script can tell
    // a partial output from a whole one.
    return report.skipped ? kExitFailed : kExitDone;
  }
};

class FormatsCommand : public Command {
 public:
  std::string_view name() const override { return "formats"; }
  std::string_view synopsis() const override { return "formats"; }
  std::string_view summary() const override { return "list the text formats of each kind for import and export"; }

  int Execute(RunContext&, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>&) const override {
    if (!options.positional.empty()) return UsageFailure(streams, "takes no file names");
    // Each kind has a format table of its own, chosen by problem type, so the visit turns the
    // kind's run-time value into the template argument of List.
    for (const KindDescription* kind : AllKinds())
      VisitProblemType(kind->kind, [&](auto problem) { List<decltype(problem)>(streams, kind->name); });
    for (const ExportTarget& target : ExportTargets())
      Line(streams, "export", target.name, target.summary);
    return kExitDone;
  }

 private:
  template <class Problem>
  static void List(CommandStreams& streams, std::string_view kind) {
    for (const Format<Problem>& format : Formats<Problem>()) Line(streams, kind, format.name, format.description);
  }
  static void Line(CommandStreams& streams, std::string_view kind, std::string_view name,
                   std::string_view description) {
    std::string line(kind);
    // The name starts at column 10. resize would also cut a longer first word, so a kind's name
    // has to stay below 10 characters to keep a blank after it.
    line.resize(10, ' ');
    line += name;
    // Descriptions start at column 22, or one blank after a longer name: a 3-letter name ends at
    // 13 and is padded to 22, a 12-letter one ends at 22 and is padded to 23.
    line.resize(std::max<std::size_t>(line.size() + 1, 22), ' ');
    streams.Out() << line << description;
  }
};

}  // namespace

std::unique_ptr<Command> MakeExportCommand() { return std::make_unique<ExportCommand>(); }
std::unique_ptr<Command> MakeFormatsCommand() { return std::make_unique<FormatsCommand>(); }

}  // namespace zeb
