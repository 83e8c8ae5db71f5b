// zebconv import: the problems of texts in the public formats (or the own
// layout) into one collection, and further ones beside it when they overflow.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

#include "cli/command.h"
#include "cli/standard_input.h"
#include "platform/printable_text.h"
#include "formats/collection_problems.h"
#include "formats/format_registry.h"
#include "formats/problem_set.h"
#include "kinds/kinds.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"
#include "platform/paths.h"

namespace zeb {
namespace {

// The problems of every input, in order, one at a time.
template <class Problem>
class InputChain {
 public:
  // The path is kept as the user typed it, for messages; the text may have been opened under
  // another path.
  struct Input {
    std::string path;
    OpenedText<Problem> text;
  };

  // Takes over the opened inputs but only refers to the streams, which must outlive the chain.
  InputChain(std::vector<Input> inputs, CommandStreams& streams)
      : inputs_(std::move(inputs)), streams_(streams) {}

  // Whether another problem follows; it is read ahead.
  bool HasMore() {
    // A problem already read ahead is kept, so asking repeatedly loses nothing.
    if (!ahead_) ReadAhead();
    return ahead_.has_value();
  }
  // Leaves `problem` untouched when it returns false, which means either the end of the inputs or
  // a failure; failed() tells the two apart.
  bool Next(Problem& problem) {
    if (!HasMore()) return false;
    problem = std::move(*ahead_);
    // Moving out of an optional leaves it engaged, so without this reset HasMore would stay true
    // and the same emptied problem would be handed out again.
    ahead_.reset();
    return true;
  }
  bool failed() const { return failed_; }
  // Why the failed input could not be read, when the file said.
  const Status& cause() const { return cause_; }
  // After the last input at_ equals the number of inputs, so it is clamped: with two inputs all
  // read, at_ is 2 and the second path is returned. There must be at least one input, since size()
  // - 1 would wrap round at zero; Execute sees to that by asking for two positional words.
  const std::string& current() const { return inputs_[std::min(at_, inputs_.size() - 1)].path; }
  long total() const { return total_; }

 private:
  // Fills ahead_ with the next problem, or leaves it empty at the end or on failure. It loops
  // because an input may have no problem left, or none at all, and the next one must then be tried
  // in the same call.
  void ReadAhead() {
    while (!failed_ && at_ < inputs_.size()) {
      Input& input = inputs_[at_];
      Problem problem;
      if (input.text.reader->Next(problem)) {
        ++read_;
        ++total_;
        ahead_ = std::move(problem);
        return;
      }
      // The reader returns false both at its end and on an error, so this must be asked before the
      // input is reported as read. at_ stays on the failed input, so current() still names it, and
      // failed_ keeps later calls from reading on.
      if (input.text.reader->failed()) {
        streams_.Err() << "zebconv: cannot read " << input.path << ": " << input.text.reader->failure();
        cause_ = input.text.reader->cause();
        failed_ = true;
        return;
      }
      streams_.Out() << "read " << Problems(read_) << " as " << input.text.format->name << " from " << input.path;
      input.text.reader.reset();  // closes the text
      // The count starts afresh for each input's "read" line, while total_ runs on for the closing
      // line.
      read_ = 0;
      ++at_;
    }
  }

  std::vector<Input> inputs_;
  CommandStreams& streams_;
  std::size_t at_ = 0;
  long read_ = 0;
  long total_ = 0;
  bool failed_ = false;
  Status cause_;
  std::optional<Problem> ahead_;
};

// Opens all inputs first, chains them into one source of problems and lets InstallProblemSet
// spread that source over as many collections as it needs.
class ImportCommand : public Command {
 public:
  std::string_view name() const override { return "import"; }
  std::string_view synopsis() const override {
    return "import [--kind K] [--from FORMAT] [--settings FILE] INPUT... COLLECTION";
  }
  std::string_view summary() const override {
    return "build COLLECTION (and COLLECTION-002, ... when they overflow) from texts in any format";
  }
  std::vector<std::string> valuedOptions() const override { return {"from"}; }

  int Execute(RunContext& context, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>&) const override {
    if (options.positional.size() < 2) return UsageFailure(streams, "needs at least one input and a collection");
    // The last positional word is the collection; those before it are the inputs, in reading
    // order.
    const std::string& collection = options.positional.back();
    const std::optional<PuzzleKind> kind = ResolveKind(options, collection);
    if (!kind)
      return UsageFailure(streams, CannotTellKind(collection).message);
    const std::string from = options.Value("from").value_or("");
    // The visitor's argument serves only for its type, which picks the Import for this kind of
    // problem.
    return VisitProblemType(*kind, [&](auto problem) {
      return Import<decltype(problem)>(context, streams, options, from);
    });
  }

 private:
  template <class Problem>
  int Import(const RunContext& run, CommandStreams& streams, const CommandOptions& options,
             const std::string& from) const {
    // Formats are looked up per problem type, so a name can be judged only once the kind is known.
    // An empty name means that --from was not given.
    if (!from.empty() && !FindFormat<Problem>(from))
      return UsageFailure(streams, "unknown format '" + from + "' (formats: " + FormatNames<Problem>() + ")");
    const std::string& collection = options.positional.back();
    const std::vector<std::string> inputs(options.positional.begin(), options.positional.end() - 1);
    const std::string settings = ResolveSettingsPath(run.files, options);
    // The settings file is read during the import, so a collection path that names it is refused
    // here, with the reason as text; empty means no clash.
    if (const std::string clash = OutputIsAnInput(run.files, collection, {settings}); !clash.empty())
      return WorkFailure(streams, clash);

    // Every input is opened and its format known before any collection is touched.
    if (std::count(inputs.begin(), inputs.end(), kStandardStream) > 1)
      return UsageFailure(streams, "standard input (-) can be read only once");
    // Holds the prepared inputs until the function returns, because the readers were opened on the
    // paths they gave. The chain with the readers is declared later and so destroyed first.
    std::vector<std::unique_ptr<InputText>> texts;
    std::vector<typename InputChain<Problem>::Input> opened;
    for (const std::string& input : inputs) {
      // Checked by file and not by spelling, so another path to the same collection is caught too.
      if (IsSameFile(run.files, input, collection)) return WorkFailure(streams, "will not import " + input + " into itself");
      std::unique_ptr<InputText> text;
      if (Status prepared = InputText::Prepare(run.files, input, &text); !prepared.ok())
        return WorkFailure(streams, "cannot read the standard input: " + prepared.message());
      ReadContext context{input, settings,
                          [&streams](const Diagnostic& d) { streams.Err() << DescribeDiagnostic(d); },
                          nullptr, &run};
      // Reads from the prepared path, which need not be the typed word, as when the input is the
      // standard input.
      OpenedText<Problem> reading = OpenText<Problem>(text->path(), from, context);
      if (!reading.reader) return WorkFailure(streams, DescribeRunResult(reading.failure));
      opened.push_back({input, std::move(reading)});
      texts.push_back(std::move(text));
    }

    InputChain<Problem> chain(std::move(opened), streams);
    // These functions refer to the chain, which therefore has to live until the set is installed.
    // The chain's failure is passed along so that a broken input is not taken for the end of the
    // problems.
    const ProblemSource<Problem> source{[&chain](Problem& p) { return chain.Next(p); },
                                        [&chain] { return chain.failed(); },
                                        [&chain] { return chain.cause(); }};
    // Gives the reason why a member may not be written, or an empty string. The checks above saw
    // only the collection as typed; an overflow adds names such as a-002.zol, which could be an
    // input or the settings file.
    const auto refuse = [&](const std::string& member) -> std::string {
      for (const std::string& input : inputs)
        if (IsSameFile(run.files, input, member)) return "will not import " + input + " into itself";
      return OutputIsAnInput(run.files, member, {settings});
    };
    // The set is made whole beside its members and installed as one.
    const ProblemSetResult set =
        InstallProblemSet<Problem>(run, collection, [&chain] { return chain.current(); }, source, refuse);
    // From here the order matters: notices first, then a refused member, a failed input, an import
    // without problems, and last any other failure, so that the most exact reason is the one
    // reported.
    for (const std::string& notice : set.notices) streams.Err() << "zebconv: " << notice;
    if (!set.refusal.empty()) return WorkFailure(streams, set.refusal);
    // The chain printed the reading error when it met it, so this line adds only what became of
    // the collection.
    if (chain.failed()) return WorkFailure(streams, "nothing imported; " + collection + " is unchanged");
    if (set.result.outcome == RunOutcome::kNoProblemFound)
      return WorkFailure(streams, "no problem imported; " + collection + " is unchanged");
    if (!set.result.ok()) {
      // A failure while installing can leave some members new and others old; only then is it
      // wrong to say that nothing changed.
      if (set.incomplete)
        streams.Err() << "zebconv: " << set.collections << " of the collections of " << collection
                      << " are new, the others not yet; the next import into " << collection << " finishes it";
      else
        streams.Err() << "zebconv: nothing imported; " << collection << " is unchanged";
      return WorkFailure(streams, DescribeRunResult(set.result));
    }
    // Stays empty when no older member was removed. A single one is named alone, several as the
    // first to the last.
    std::string removed;
    if (!set.removed.empty())
      removed = "; removed " + (set.removed.size() == 1 ? set.removed.front()
                                                         : set.removed.front() + " to " + set.removed.back()) +
                ", left by an earlier, larger import";
    streams.Out() << "imported " << Problems(chain.total()) << " into " << Installed(collection, set.collections)
                  << removed;
    return kExitDone;
  }

  // One collection is named alone; three made from a.zol read "3 collections, a.zol to a-003.zol".
  static std::string Installed(const std::string& collection, int collections) {
    if (collections == 1) return collection;
    return std::to_string(collections) + " collections, " + collection + " to " +
           SetMemberName(collection, collections);
  }
};

}  // namespace

std::unique_ptr<Command> MakeImportCommand() { return std::make_unique<ImportCommand>(); }

}  // namespace zeb
