// zebconv make: problems with exactly one solution, made into collections
// (the slots after the last problem, and NAME-002 ... beside it when they
// overflow) or written as a text in a public format.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/jobs_option.h"
#include "cli/text_target.h"
#include "formats/format_registry.h"
#include "formats/problem_set.h"
#include "formats/text_output.h"
#include "kinds/kinds.h"
#include "kinds/make/kinds_make.h"
#include "make/make_words.h"
#include "make/problem_maker.h"
#include "make_runs/collection_making.h"
#include "make_runs/making_in_order.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"
#include "platform/paths.h"
#include "platform/stop_signals.h"

namespace zeb {
namespace {

// The highest --count accepted, itself included.
constexpr long kMostProblems = 1000000;

// Reads the options into a request, builds one maker and one crew from it, and hands both to
// IntoCollections or IntoText. Both draw their problems through MakeInOrder and end their messages
// with the seed.
class MakeCommand : public Command {
 public:
  std::string_view name() const override { return "make"; }
  std::string_view synopsis() const override {
    return "make --kind zolmar [--count N] [--givens MAX] [--symmetry S] [--minimal] [--seed N] [--jobs N] COLLECTION\n"
           "  zebconv make --kind nukanuka --size WxH [--count N] [--symmetry S] [--seed N] [--jobs N] COLLECTION\n"
           "  zebconv make ... --text [--to FORMAT] [--encoding utf-8|sjis] [--line-end lf|crlf] OUTPUT";
  }
  std::string_view summary() const override {
    return "make N problems (1 without --count) with exactly one solution into the slots after the\n"
           "      last problem of COLLECTION (NAME-002 ... when they overflow), or with --text into OUTPUT\n"
           "      (- for standard output) in FORMAT; S is none, rotational, mirror or diagonal";
  }
  std::vector<std::string> valuedOptions() const override {
    return {"count", "givens", "symmetry", "seed", "size", "to", "encoding", "line-end", "jobs"};
  }
  std::vector<std::string> flagOptions() const override { return {"minimal", "text"}; }

  int Execute(RunContext& context, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>&) const override {
    if (options.positional.size() != 1)
      return UsageFailure(streams, options.HasFlag("text") ? "--text needs one output" : "needs one collection");
    if (!options.sets.empty()) return UsageFailure(streams, "make takes no --set");
    const std::string& target = options.positional.front();
    const bool text = options.HasFlag("text");
    // A text's name is not used to tell the kind, so --text relies on --kind alone; a collection
    // may give its kind away.
    const std::optional<PuzzleKind> kind = text ? options.kind : ResolveKind(options, target);
    if (!kind) return UsageFailure(streams, text ? "--text needs --kind" : CannotTellKind(target).message);
    // Refused instead of ignored, so that someone who forgot --text does not get a collection in
    // place of the text they wanted.
    if (!text)
      for (const char* option : {"to", "encoding", "line-end"})
        if (options.Value(option)) return UsageFailure(streams, std::string("--") + option + " goes with --text");

    return VisitProblemType(*kind, [&](auto problem) {
      using Problem = decltype(problem);
      typename MakeTraits<Problem>::Options request;
      // One problem unless --count says otherwise. The seed's 0 is only a start value, as
      // ReadRequest sets it from the option or at random.
      long count = 1;
      std::uint64_t seed = 0;
      if (const std::string error = ReadRequest<Problem>(options, request, count, seed); !error.empty())
        return UsageFailure(streams, error);
      std::string jobsError;
      const std::optional<int> jobs = JobsOf(options, jobsError);
      if (!jobs) return UsageFailure(streams, jobsError);
      const ProblemMaker<Problem> maker(request, seed);
      // Made only after every option has been accepted, so a usage error costs no setting up of
      // workers.
      WorkCrew crew(*jobs);
      // Ctrl-C stops the run between tries: what is installed stays, the
      // collection or text in hand is left as it was.
      const StopSignalGuard signals;
      const std::string settings = ResolveSettingsPath(context.files, options);
      // The seed makes the same problems again: the last line names it.
      const std::string again = " (--seed " + std::to_string(seed) + ")";
      // Holds references to the maker, the crew and the guard's flag, all locals of this lambda;
      // they stay valid because both calls below finish before it returns.
      const Run<Problem> run{maker, crew, signals.flag(), count, again};
      return text ? IntoText<Problem>(context, streams, options, settings, run)
                  : IntoCollections<Problem>(context, streams, DescriptionOf(*kind), settings, target, run);
    });
  }

 private:
  // What every part of a run makes with.
  template <class Problem>
  struct Run {
    // A reference, like the crew and the flag: a Run must not outlive the scope that made it.
    const ProblemMaker<Problem>& maker;
    WorkCrew& crew;
    const std::atomic<bool>& interrupted;  // raised by Ctrl-C
    long count;                            // problems to make
    std::string again;                     // " (--seed N)", after the last line
  };

  // Why a run did not make every problem; `file` is the collection or text
  // in hand, which stays as it was.
  template <class Problem>
  static std::string NotMade(const Run<Problem>& run, MakeOutcome outcome, const std::string& file) {
    // Meant for outcomes other than kMade: whatever is not a cancellation is reported as the maker
    // giving up, so a new outcome would need its own case here. Only the interrupted line names
    // the file.
    return outcome == MakeOutcome::kCancelled ? InterruptedLine(file) : run.maker.GaveUpMessage();
  }

  // The request of the options, the kind's own read by its maker; the usage
  // error, or "".
  template <class Problem>
  static std::string ReadRequest(const CommandOptions& options, typename MakeTraits<Problem>::Options& request,
                                 long& count, std::uint64_t& seed) {
    // Without the option `count` is left alone, so the caller's default stands. Zero and negative
    // numbers are refused here, and the loops that follow rely on at least one problem being
    // wanted.
    if (const auto text = options.Value("count")) {
      const auto n = WholeNumber<long>(*text);
      if (!n || *n < 1 || *n > kMostProblems) return "--count is a number from 1 to " + std::to_string(kMostProblems);
      count = *n;
    }
    // Read as an unsigned 64-bit number, since a seed chosen at random may use every bit and the
    // printed one must be accepted again.
    if (const auto text = options.Value("seed")) {
      const auto n = WholeNumber<std::uint64_t>(*text);
      if (!n) return "--seed is a number from 0 to 18446744073709551615";
      seed = *n;
    } else {
      std::random_device device;
      // Each draw gives 32 bits: one fills the upper half and the other the lower. Draws of 1
      // above and 2 below give 4294967298.
      seed = static_cast<std::uint64_t>(device()) << 32 | device();
    }
    MakeWords words;
    if (const auto text = options.Value("symmetry")) {
      const auto named = SymmetryNamed(*text);
      if (!named) return "--symmetry is none, rotational, mirror or diagonal";
      words.symmetry = *named;
    }
    // Lets the kind's own reader ask for options by name without knowing CommandOptions. Both
    // functions refer to `options`, so they serve only within this call.
    words.value = [&options](std::string_view option) { return options.Value(option); };
    words.flag = [&options](std::string_view option) { return options.HasFlag(option); };
    // Two steps: the words are first turned into a request, then the finished request is judged as
    // a whole. An empty string from both means it can be made.
    if (const std::string error = MakeTraits<Problem>::ReadOptions(words, request); !error.empty()) return error;
    return MakeTraits<Problem>::Refusal(request);
  }

  // Fills one collection after another until `count` problems are installed. With 10 wanted and
  // room for 3 in a.zol, the first pass adds 3 and the second asks a-002.zol to take up to 7. Each
  // collection is finished before the next is begun, so a failure leaves the earlier ones in
  // place.
  template <class Problem>
  int IntoCollections(const RunContext& context, CommandStreams& streams, const KindDescription& kind,
                      const std::string& settings, const std::string& collection, const Run<Problem>& run) const {
    const long count = run.count;
    long made = 0;
    int first = 0;  // the first collection that took problems, from 1
    int n = 1;
    for (;; ++n) {
      const std::string path = SetMemberName(collection, n);
      const AddedProblems added = AddAfterLastProblem<Problem>(
          context, kind, settings, path, [&](int room, std::vector<Problem>& problems) {
            // Problems are numbered through the run, whichever collection takes them.
            const long wanted = std::min<long>(room, count - made);
            // The numbering starts at `made`, the sum of the earlier collections, which grows only
            // after this call has returned. A problem's number thus does not depend on where one
            // collection ends and the next begins.
            return MakeInOrder<Problem>(
                run.crew, run.maker, static_cast<std::uint64_t>(made), static_cast<std::uint64_t>(wanted),
                [&problems](Problem& problem) {
                  problems.push_back(std::move(problem));
                  return true;
                },
                &run.interrupted);
          },
          n == 1 ? OutputName::kTyped : OutputName::kDerived);
      // Two things can go wrong: the collection's file, told by `result`, or the making, told by
      // `outcome`. Both must be good before the added slots are counted.
      if (!added.result.ok() || added.outcome != MakeOutcome::kMade) {
        // The collection in hand took nothing, so the range ends at n - 1. When no collection has
        // taken problems yet, this line is left out.
        if (first > 0)
          streams.Err() << "zebconv: " << Problems(made) << " went into " << Collections(collection, first, n - 1)
                        << " before the failure";
        // A file failure is described first, as the outcome says nothing about the file. The seed
        // is added in either case, so the run can be repeated.
        return WorkFailure(streams, (added.result.ok() ? NotMade(run, added.outcome, path)
                                                       : DescribeRunResult(added.result)) + run.again);
      }
      // Success with nothing added means that there was no room after the last problem. The run
      // moves on to the next member, and `first` stays as it was, so full collections at the start
      // are not counted as having taken problems.
      if (added.added == 0) {
        streams.Out() << path << ": full";
        continue;
      }
      // The last slot is included, hence the minus one: 3 problems from slot index 4 fill indexes
      // 4 to 6.
      streams.Out() << path << ": slots " << SlotNumber(added.firstSlot) << " to "
                    << SlotNumber(added.firstSlot + added.added - 1);
      made += added.added;
      if (first == 0) first = n;
      // Leaves before the loop raises n, so n still names the last collection filled when the
      // closing line is written.
      if (made == count) break;
    }
    streams.Out() << "made " << Problems(made) << " into " << Collections(collection, first, n) << run.again;
    return kExitDone;
  }

  // "a.zol", or "2 collections, a-002.zol to a-003.zol".
  static std::string Collections(const std::string& collection, int first, int last) {
    // Both ends count: from 2 to 3 is 3 - 2 + 1 = 2 collections.
    if (first == last) return SetMemberName(collection, first);
    return std::to_string(last - first + 1) + " collections, " + SetMemberName(collection, first) + " to " +
           SetMemberName(collection, last);
  }

  // Writes all problems into one text. The target and output are settled before any problem is
  // made, so a wrong format or an output that cannot be opened is told before the long work.
  template <class Problem>
  int IntoText(const RunContext& context, CommandStreams& streams, const CommandOptions& options,
               const std::string& settings, const Run<Problem>& run) const {
    const long count = run.count;
    const std::string& again = run.again;
    const std::string& output = options.positional.front();
    TextTarget<Problem> target;
    // Without --to the kind's own format for made texts is used. An empty error means that
    // `target` is filled in.
    if (const std::string error = ReadTextTarget(
            options, options.Value("to").value_or(std::string(FormatTable<Problem>::kMadeTextFormat)), context,
            settings, target);
        !error.empty())
      return UsageFailure(streams, error);
    const std::string& to = target.to;
    std::unique_ptr<TextOutput<Problem>> out;
    if (RunResult opened = TextOutput<Problem>::Open(context.files, *target.format, output, {settings}, target.write, &out);
        !opened.ok())
      return WorkFailure(streams, DescribeRunResult(opened));
    // Standard output has what was written; a file is replaced only when whole.
    const std::string unchanged = output == "-" ? again : "; " + output + " is unchanged" + again;
    std::string unwritable;
    const MakeOutcome outcome =
        MakeInOrder<Problem>(run.crew, run.maker, 0, static_cast<std::uint64_t>(count), [&](Problem& problem) {
          // Asked before each write, so a problem that the format cannot hold is never written;
          // the reason is kept outside the callback for the message below.
          unwritable = out->Unwritable(problem);
          if (!unwritable.empty()) return false;
          out->Write(problem);
          return true;
        }, &run.interrupted);
    // The interrupted line is given the output's name already, so only the seed follows. The
    // maker's own message below does not know the file, so it gets the note that the file is
    // unchanged.
    if (outcome == MakeOutcome::kCancelled) return WorkFailure(streams, NotMade(run, outcome, output) + again);
    if (outcome != MakeOutcome::kMade) return WorkFailure(streams, NotMade(run, outcome, output) + unchanged);
    if (!unwritable.empty())
      return WorkFailure(streams, "a made problem cannot be written as " + to + ": " + unwritable + unchanged);
    // Success is reported only after this, because the text is not complete until it has been
    // finished, and that step can fail as well.
    if (RunResult finished = out->Finish(); !finished.ok()) return WorkFailure(streams, DescribeRunResult(finished));
    PrintedLine(streams, output == "-") << "made " << Problems(count) << " as " << to << " into " << output << again;
    return kExitDone;
  }
};

}  // namespace

std::unique_ptr<Command> MakeMakeCommand() { return std::make_unique<MakeCommand>(); }

}  // namespace zeb
