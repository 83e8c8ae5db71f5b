// zebconv solve and zebconv check: the solvers over collections, or over a
// text in any format, one problem at a time.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

#include "cli/command.h"
#include "cli/jobs_option.h"
#include "cli/solve_progress.h"
#include "cli/standard_input.h"
#include "cli/text_target.h"
#include "formats/format_registry.h"
#include "formats/text_output.h"
#include "kinds/solve/kinds_solve.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"
#include "platform/memory_limit.h"
#include "platform/thread_start.h"
#include "platform/paths.h"
#include "platform/printable_text.h"
#include "platform/stop_signals.h"
#include "solve_runs/collection_solving.h"
#include "solve_runs/work_crew.h"

namespace zeb {
namespace {

// What a SolvingCommand does with its problems: write the solutions, or only report on them.
enum class Work { kSolve, kCheck };


// "--time-limit S": the seconds each problem may be searched, 60 without it,
// 0 for no limit; nullopt for anything but a number.
std::optional<std::chrono::seconds> TimeLimit(const CommandOptions& options) {
  const std::optional<std::string> text = options.Value("time-limit");
  if (!text) return std::chrono::seconds(60);
  long seconds = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seconds);
  if (text->empty() || error != std::errc() || end != text->data() + text->size() || seconds < 0 ||
      seconds > 1'000'000'000)
    return std::nullopt;
  return std::chrono::seconds(seconds);
}

// What watches every search of one run: its time limit, Ctrl-C (which stops
// the run with every file as it was) and the progress line.
// The memory limit leaves the searches their memory beside the stacks of the
// run's threads, which it counts too.
struct RunWatch {
  RunWatch(std::chrono::seconds limit, int jobs)
      : limit(limit), memory(SolvingMemoryWithThreads(static_cast<std::size_t>(jobs - 1))) {}
  SolveBounds Bounds() const { return {limit, &signals.flag()}; }

  std::chrono::seconds limit;
  DataMemoryLimit memory;
  StopSignalGuard signals;
  SolveProgress progress;
};

// One problem of a text on its way through: read, solved by a job, written
// in its turn after what the reader said before it.
template <class Problem>
struct TextItem {
  Problem problem, solved;
  CheckResult check;
  long number = 0;                  // from 1, in the order of the text
  std::vector<std::string> before;  // the reader's lines about what came before this problem
  // check: its line for standard output, escaped and with its line feed,
  // made by the job that judged it; the room is kept for the next problem.
  std::string line;
};

// What the problems of one run came to, for the last line.
struct Tally {
  long solved = 0;   // solve: filled in; check: unique
  long already = 0;  // solve: complete already
  long left = 0;     // neither
  bool failed = false;  // a file could not be read or written
  bool answers = false;  // check --answer: each problem judged as a player's answer
};

class SolvingCommand : public Command {
 public:
  explicit SolvingCommand(Work work) : work_(work) {}

  std::string_view name() const override { return work_ == Work::kSolve ? "solve" : "check"; }
  std::string_view synopsis() const override {
    return work_ == Work::kSolve
               ? "solve [--kind K] [--settings FILE] [--jobs N] [--time-limit S] COLLECTION... | solve --text "
                 "[--kind K] [--from F] [--to F] [--encoding utf-8|sjis] [--line-end lf|crlf] [--jobs N] "
                 "[--time-limit S] INPUT OUTPUT"
               : "check [--answer] [--kind K] [--jobs N] [--time-limit S] COLLECTION... | check --text [--answer] "
                 "[--kind K] [--from F] [--jobs N] [--time-limit S] INPUT";
  }
  std::string_view summary() const override {
    return work_ == Work::kSolve
               ? "write each problem's one solution into it (text: OUTPUT, - for standard output); each\n"
                 "      problem is searched for at most --time-limit seconds (60; 0 for no limit)"
               : "tell for each problem: unique, no solution, several solutions, the rule its marks break,\n"
                 "      or undecided after --time-limit seconds (60; 0 for no limit); with --answer:\n"
                 "      complete, not finished, or the first rule it breaks";
  }
  std::vector<std::string> valuedOptions() const override {
    if (work_ == Work::kCheck) return {"from", "jobs", "time-limit"};
    return {"from", "to", "encoding", "line-end", "jobs", "time-limit"};
  }
  std::vector<std::string> flagOptions() const override {
    if (work_ == Work::kCheck) return {"text", "answer"};
    return {"text"};
  }

  int Execute(RunContext& context, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>&) const override {
    std::optional<std::chrono::seconds> limit = TimeLimit(options);
    if (!limit) return UsageFailure(streams, "--time-limit is a number of seconds (0 for none)");
    // Read once; a wrong --jobs is told where each run has always told it.
    std::string jobsError;
    const std::optional<int> jobs = JobsOf(options, jobsError);
    RunWatch watch(*limit, jobs.value_or(1));
    const bool text = options.HasFlag("text");
    if (text) return ExecuteText(context, streams, options, jobs, jobsError, watch);
    for (const auto& [name, value] : options.valued)
      if (name != "jobs" && name != "time-limit") return UsageFailure(streams, "--" + name + " goes with --text");
    if (options.positional.empty()) return UsageFailure(streams, "needs at least one collection file");
    if (work_ == Work::kCheck && (options.settingsPath || !options.sets.empty()))
      return UsageFailure(streams, "check takes no --settings or --set");
    if (!options.sets.empty()) return UsageFailure(streams, "solve takes no --set");
    for (const std::string& collection : options.positional)
      if (!ResolveKind(options, collection)) return UsageFailure(streams, CannotTellKind(collection).message);

    if (!jobs) return UsageFailure(streams, jobsError);

    const std::string settings =
        work_ == Work::kSolve ? ResolveSettingsPath(context.files, options) : "";
    Tally tally;
    tally.answers = options.HasFlag("answer");
    WorkCrew crew(*jobs);
    for (const std::string& collection : options.positional)
      Collection(context, streams, DescriptionOf(*ResolveKind(options, collection)), settings, collection, tally,
                 crew, watch);
    streams.Out() << Total(tally);
    if (!streams.FlushOut()) return WorkFailure(streams, "cannot write to the standard output");
    return tally.failed || tally.left ? kExitFailed : kExitDone;
  }

 private:
  void Collection(const RunContext& context, CommandStreams& streams, const KindDescription& kind,
                  const std::string& settings,
                  const std::string& path, Tally& tally, WorkCrew& crew, RunWatch& watch) const {
    if (watch.signals.raised()) {
      tally.failed = true;
      return;
    }
    const SolveWatch searching{watch.Bounds(), [&](int slot, long number, long total) {
                                 watch.progress.Searching(number, total, path + " " + SlotNumber(slot));
                               }};
    const CollectionReport report = work_ == Work::kSolve
                                        ? SolveCollection(context, kind, settings, path, crew, searching)
                                        : CheckCollection(context, kind, path, crew,
                                                          tally.answers ? CheckWay::kAnswer : CheckWay::kUniqueness,
                                                          searching);
    watch.progress.Clear();
    if (!report.ok) {
      WorkFailure(streams, DescribeRunResult(report.failure));
      tally.failed = true;
      tally.left += static_cast<long>(report.problems.size());
      return;
    }
    for (const ProblemReport& problem : report.problems) {
      streams.Out() << path << " " << SlotNumber(problem.slot) << ": " << Verdict(problem.check, problem.changed, tally);
    }
  }

  // The word for one problem, counted into `tally`.
  std::string Verdict(const CheckResult& check, bool changed, Tally& tally) const {
    if (work_ == Work::kCheck) {
      // The conditional yields the counter itself, so the increment goes to the one chosen.
      ++(check.ok() ? tally.solved : tally.left);
      return check.message;
    }
    // Tested before `changed`, which therefore matters only for a problem that has its one
    // solution.
    if (!check.ok()) {
      ++tally.left;
      return "left as it was: " + check.message;
    }
    ++(changed ? tally.solved : tally.already);
    return changed ? "solved" : "already solved";
  }

  // The last line.
  std::string Total(const Tally& tally) const {
    if (work_ == Work::kCheck)
      return Problems(tally.solved) + (tally.answers ? " complete, " : " unique, ") + std::to_string(tally.left) +
             " not";
    return Problems(tally.solved) + " solved, " + std::to_string(tally.already) + " already solved, " +
           std::to_string(tally.left) + " left as they were";
  }

  // --- the text side ---

  int ExecuteText(const RunContext& context, CommandStreams& streams, const CommandOptions& options,
                  std::optional<int> jobs, const std::string& jobsError, RunWatch& watch) const {
    const std::size_t names = work_ == Work::kSolve ? 2 : 1;
    if (options.positional.size() != names)
      return UsageFailure(streams, work_ == Work::kSolve ? "--text needs an input and an output" : "--text needs one input");
    if (!options.sets.empty()) return UsageFailure(streams, "--text takes no --set");
    const std::string& input = options.positional.front();
    const std::string from = options.Value("from").value_or("");
    const std::string settings = ResolveSettingsPath(context.files, options);
    std::unique_ptr<InputText> text;
    if (Status prepared = InputText::Prepare(context.files, input, &text); !prepared.ok())
      return WorkFailure(streams, "cannot read the standard input: " + prepared.message());
    std::optional<PuzzleKind> kind = options.kind;
    if (!kind) kind = KindOfFormatName(from);
    // The format that told the kind is the one the text is read in: detection
    // reads the whole text with every format, so it is done once, not again.
    std::string format = from;
    // A wrong --jobs is told by Text, after a wrong --from, as it always was.
    if (!kind) kind = DetectKind(context, *text, settings, jobs.value_or(1), format);
    if (!kind) return WorkFailure(streams, "cannot tell the kind of the problems in " + input + " (use --kind)");
    return VisitProblemType(*kind, [&](auto problem) {
      return Text<decltype(problem)>(context, streams, options, *text, format, settings, jobs, jobsError, watch);
    });
  }

  // The kind whose formats alone have this name.
  static std::optional<PuzzleKind> KindOfFormatName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::optional<PuzzleKind> found;
    for (const KindDescription* kind : AllKinds()) {
      const bool named = VisitProblemType(kind->kind, [&](auto problem) {
        return FindFormat<decltype(problem)>(name) != nullptr;
      });
      if (named && found) return std::nullopt;  // a name of both kinds tells nothing
      if (named) found = kind->kind;
    }
    return found;
  }

  // The first kind, in the order of `zebconv formats`, of which a format reads
  // the text; `format` becomes the name of the format detected.
  static std::optional<PuzzleKind> DetectKind(const RunContext& run, const InputText& input,
                                              const std::string& settings, int jobs, std::string& format) {
    const ReadContext context{input.name(), settings, {}, nullptr, &run};
    for (const KindDescription* kind : AllKinds()) {
      const bool detected = VisitProblemType(kind->kind, [&](auto problem) {
        const auto detection = DetectFormat<decltype(problem)>(input.path(), context, false, jobs);
        if (detection.format) format = std::string(detection.format->name);
        return detection.format != nullptr;
      });
      if (detected) return kind->kind;
    }
    return std::nullopt;
  }

  template <class Problem>
  int Text(const RunContext& run, CommandStreams& streams, const CommandOptions& options, const InputText& source,
           const std::string& from, const std::string& settings, std::optional<int> jobs,
           const std::string& jobsError, RunWatch& watch) const {
    if (!from.empty() && !FindFormat<Problem>(from))
      return UsageFailure(streams, "unknown format '" + from + "' (formats: " + FormatNames<Problem>() + ")");
    if (!jobs) return UsageFailure(streams, jobsError);
    const std::string& input = source.name();
    // The reader's lines wait for the problem that follows them, so that
    // standard error tells things in the order of the text whatever the jobs.
    std::vector<std::string> said;
    const ReadContext context{input, settings,
                              [&said](const Diagnostic& d) { said.push_back(DescribeDiagnostic(d)); },
                              nullptr, &run};
    OpenedText<Problem> text = OpenText<Problem>(source.path(), from, context, *jobs);
    Tell(streams, said);
    if (!text.reader) return WorkFailure(streams, DescribeRunResult(text.failure));
    WorkCrew crew(*jobs);
    long read = 0;
    const std::function<bool(TextItem<Problem>&)> next = [&](TextItem<Problem>& item) {
      if (watch.signals.raised() || !text.reader->Next(item.problem)) return false;
      item.number = ++read;
      watch.progress.Searching(read, 0, input);
      item.before.swap(said);
      said.clear();
      return true;
    };
    // What the reader said after the last problem is told before the total.
    return work_ == Work::kSolve
               ? SolveText(run, streams, options, input, text, settings, crew, next, said, watch)
               : CheckText(streams, input, text, crew, next, said, options.HasFlag("answer"), watch);
  }

  static void AppendNumber(std::string& out, long n) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  }

  static void Tell(CommandStreams& streams, std::vector<std::string>& lines) {
    for (const std::string& line : lines) streams.Err() << line;
    lines.clear();
  }

  // The work of a job on one problem, within the run's bounds. With
  // `asGivens` (an output format without room for a solution) a solved grid
  // becomes all givens here too, off the thread that writes in order.
  template <class Problem>
  static std::function<void(TextItem<Problem>&)> SolveItem(const SolveBounds& bounds, bool asGivens = false) {
    return [bounds, asGivens](TextItem<Problem>& item) {
      item.check = SolveTraits<Problem>::SolveAndCheck(item.problem, item.solved, bounds);
      if (asGivens && item.check.ok()) ProblemTraits<Problem>::AsGivens(item.solved);
    };
  }

  template <class Problem>
  static void JudgeItem(TextItem<Problem>& item) {
    item.check = SolveTraits<Problem>::JudgeAnswer(item.problem);
  }

  template <class Problem>
  int CheckText(CommandStreams& streams, const std::string& input, OpenedText<Problem>& text, WorkCrew& crew,
                const std::function<bool(TextItem<Problem>&)>& next, std::vector<std::string>& said, bool answers,
                RunWatch& watch) const {
    Tally tally;
    tally.answers = answers;
    const std::function<void(TextItem<Problem>&)> judge =
        answers ? JudgeItem<Problem> : SolveItem<Problem>(watch.Bounds());
    // Each problem's line "INPUT N: verdict" is made by the job beside the
    // verdict; whichever thread writes in order only copies it out. Escaped
    // piece by piece, it is the line escaped whole: the pieces meet at ASCII.
    const std::string name = PrintableText(input) + " ";
    const std::function<void(TextItem<Problem>&)> work = [&judge, &name](TextItem<Problem>& item) {
      judge(item);
      item.line.assign(name);
      AppendNumber(item.line, item.number);
      item.line += ": ";
      AppendPrintable(item.line, item.check.message);
      item.line += '\n';
    };
    InOrder<TextItem<Problem>>(crew, ProblemTraits<Problem>::kSolveBatch, next, work, [&](TextItem<Problem>& item) {
      if (watch.signals.raised()) return;
      watch.progress.Clear();
      Tell(streams, item.before);
      streams.OutEscaped(item.line);
      ++(item.check.ok() ? tally.solved : tally.left);
    });
    watch.progress.Clear();
    Tell(streams, said);
    if (watch.signals.raised()) return WorkFailure(streams, "interrupted");
    if (text.reader->failed()) return WorkFailure(streams, "cannot read " + input + ": " + text.reader->failure());
    streams.Out() << Total(tally);
    if (!streams.FlushOut()) return WorkFailure(streams, "cannot write to the standard output");
    return tally.left ? kExitFailed : kExitDone;
  }

  template <class Problem>
  int SolveText(const RunContext& run, CommandStreams& streams, const CommandOptions& options,
                const std::string& input, OpenedText<Problem>& text, const std::string& settings, WorkCrew& crew,
                const std::function<bool(TextItem<Problem>&)>& next, std::vector<std::string>& said,
                RunWatch& watch) const {
    const std::string& output = options.positional.back();
    std::string named = options.Value("to").value_or("");
    TextTarget<Problem> target;
    if (const std::string error =
            ReadTextTarget(options, named.empty() ? std::string(text.format->name) : named, run, settings, target);
        !error.empty())
      return UsageFailure(streams, error);
    const std::string& to = target.to;
    const Format<Problem>* format = target.format;
    if (!format->carriesSolutions && !ProblemTraits<Problem>::kGivensFormOfSolution)
      return UsageFailure(streams, "the format " + to + " has no room for walls and dots; choose one with --to");
    std::unique_ptr<TextOutput<Problem>> out;
    if (RunResult opened = TextOutput<Problem>::Open(run.files, *format, output, {input, settings}, target.write, &out);
        !opened.ok())
      return WorkFailure(streams, DescribeRunResult(opened));
    Tally tally;
    long n = 0;
    // A format without room for a solution still takes a solved grid whose
    // cells are all digits: as givens.
    const bool asGivens = !format->carriesSolutions;
    InOrder<TextItem<Problem>>(crew, ProblemTraits<Problem>::kSolveBatch, next,
                               SolveItem<Problem>(watch.Bounds(), asGivens), [&](TextItem<Problem>& item) {
      if (watch.signals.raised()) return;
      watch.progress.Clear();
      ++n;
      Tell(streams, item.before);
      const CheckResult& check = item.check;
      const Problem& result = check.ok() ? item.solved : item.problem;
      if (!check.ok()) streams.Err() << input << " " << n << ": left as it was: " << check.message;
      Verdict(check, item.solved.cells != item.problem.cells, tally);
      if (const std::string why = out->Unwritable(result); !why.empty()) {
        streams.Err() << input << " " << n << ": cannot be written as " << to << ": " << why;
        tally.failed = true;
        return;
      }
      out->Write(result);
    });
    watch.progress.Clear();
    Tell(streams, said);
    // The output is not installed: whatever was at its name stays.
    if (watch.signals.raised())
      return WorkFailure(streams, InterruptedLine(output));
    if (text.reader->failed()) return WorkFailure(streams, "cannot read " + input + ": " + text.reader->failure());
    if (RunResult finished = out->Finish(); !finished.ok()) return WorkFailure(streams, DescribeRunResult(finished));
    PrintedLine(streams, output == "-") << Total(tally);
    return tally.failed || tally.left ? kExitFailed : kExitDone;
  }

  Work work_;
};

}  // namespace

std::unique_ptr<Command> MakeSolveCommand() { return std::make_unique<SolvingCommand>(Work::kSolve); }
std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<SolvingCommand>(Work::kCheck); }

}  // namespace zeb
