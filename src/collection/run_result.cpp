/*
 * Builds the values that say how a conversion run ended, and turns them into the command line's
 * sentences. The factory functions fill in only the fields they are given, so a caller adds
 * details such as `about` or `kind` to the result before it is put into words. DescribeRunResult
 * tries the sentences with a shape of their own first and falls back to "VERB FILE: CAUSE", whose
 * last part comes from RunCause. Refusals share one table of words, used both inside whole
 * sentences and alone as a cause.
 */
#include "collection/run_result.h"

#include "collection/kind_description.h"

namespace zeb {
namespace {

// What failed, as the start of the sentence; the file and the cause follow.
const char* FailureVerb(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::kNoProblemFound:
      return "no problem found in";
    case RunOutcome::kCannotUpgrade:
      return "cannot upgrade";
    case RunOutcome::kCannotOpenCollection:
    case RunOutcome::kCannotOpenText:
      return "cannot open";
    case RunOutcome::kCannotCreateCollection:
    case RunOutcome::kCannotCreateText:
      return "cannot create";
    case RunOutcome::kReadFailed:
      return "cannot read";
    case RunOutcome::kWriteFailed:
      return "cannot write";
    case RunOutcome::kCannotMakeImage:
      return "cannot make the image";
    case RunOutcome::kCannotCreateOutput:
      return "cannot create";
    // DescribeRunResult answers these five before it asks for a verb. Naming them instead of using
    // a default lets a compiler warn when a new outcome is left out.
    case RunOutcome::kDone:
    case RunOutcome::kRefused:
    case RunOutcome::kInterrupted:
    case RunOutcome::kEmptySlot:
    case RunOutcome::kFormatNotTold:
      break;
  }
  return "cannot convert";
}

// Why a file was refused, after its name.
std::string RefusalWords(const RunResult& result) {
  switch (result.refusal) {
    case RunRefusal::kNotOfTheKind:
      // `kind` is dereferenced here and Refused leaves it null, so whoever refuses with
      // kNotOfTheKind must set it before asking for words.
      return "is not a " + std::string(result.kind->label) + " collection";
    case RunRefusal::kNotRegular:
      return OutputRefusalReason(OutputRefusal::kNotRegular);
    case RunRefusal::kReadOnly:
      return OutputRefusalReason(OutputRefusal::kReadOnly);
    case RunRefusal::kTheCollectionItself:
      return "is the collection itself";
    case RunRefusal::kJournalInTheWay:
      return "cannot be appended to: " + result.about + " is in the way";
    case RunRefusal::kOldLayout:
      return "not a collection in the current layout (solve or to-text upgrades it)";
    case RunRefusal::kOutputIsAnInput:
      return "it is " + result.about + ", which this run reads";
    case RunRefusal::kUnknownFormat:
      return result.choices.empty() ? std::string() : "formats: " + result.choices;
    case RunRefusal::kOverItself:
      return "over itself";
    case RunRefusal::kNone:
      break;
  }
  return {};
}

// The sentences of the refusals that do not start with the file's name.
std::optional<std::string> RefusalSentence(const RunResult& result) {
  switch (result.refusal) {
    // These words don't read on from a file name, so each needs its own opening: kOverItself gives
    // "over itself" alone, and "will not export FILE over itself" here.
    case RunRefusal::kOldLayout:
      return "cannot check " + result.file + ": " + RefusalWords(result);
    case RunRefusal::kOutputIsAnInput:
      return OutputIsInputSentence(result.file, result.about);
    case RunRefusal::kOverItself:
      return "will not export " + result.file + " " + RefusalWords(result);
    case RunRefusal::kUnknownFormat:
      return "unknown format '" + result.about + "'" +
             (result.choices.empty() ? std::string() : " (" + RefusalWords(result) + ")");
    // Nothing returned means that the words follow the file's name directly, which OutcomeSentence
    // then does.
    default:
      return std::nullopt;
  }
}

// The sentences of the outcomes that are not "VERB FILE: CAUSE".
std::optional<std::string> OutcomeSentence(const RunResult& result) {
  switch (result.outcome) {
    case RunOutcome::kInterrupted:
      return "interrupted; " + result.file + " is as it was";
    case RunOutcome::kEmptySlot:
      return "slot " + std::to_string(result.slot) + " of " + result.file + " holds no problem";
    case RunOutcome::kFormatNotTold:
      // Here `about` is already the whole sentence; the file's name is not added.
      return result.about;
    case RunOutcome::kRefused:
      if (std::optional<std::string> sentence = RefusalSentence(result)) return sentence;
      return result.file + " " + RefusalWords(result);
    default:
      return std::nullopt;
  }
}

}  // namespace

// `outcome` must not be kDone: ok() looks at nothing else, so the failure would count as a success
// whatever `cause` holds.
RunResult FileFailure(RunOutcome outcome, const std::string& file, const Status& cause) {
  RunResult result;
  result.outcome = outcome;
  result.file = file;
  result.cause = cause;
  return result;
}

RunResult Refused(const std::string& file, RunRefusal refusal) {
  RunResult result;
  result.outcome = RunOutcome::kRefused;
  result.file = file;
  result.refusal = refusal;
  return result;
}

RunRefusal RefusalOf(OutputRefusal refusal) {
  // Everything but kReadOnly becomes kNotRegular, kNone too, so the caller must rule out kNone
  // first, as RefusedOutput does.
  return refusal == OutputRefusal::kReadOnly ? RunRefusal::kReadOnly : RunRefusal::kNotRegular;
}

std::optional<RunResult> RefusedOutput(FileSystem& files, const std::string& path, OutputName name) {
  const OutputRefusal refusal = CheckOutputTarget(files, path, name);
  if (refusal == OutputRefusal::kNone) return std::nullopt;
  return Refused(path, RefusalOf(refusal));
}

std::optional<RunResult> OutputReadByTheRun(FileSystem& files, const std::string& path,
                                            const std::vector<std::string>& inputs) {
  const std::string input = InputAtOutput(files, path, inputs);
  if (input.empty()) return std::nullopt;
  RunResult result = Refused(path, RunRefusal::kOutputIsAnInput);
  result.about = input;
  return result;
}

RunResult UnknownFormat(const std::string& name, const std::string& choices) {
  // The refusal concerns a name, not a file, so `file` stays empty; RefusalSentence builds this
  // sentence without it.
  RunResult result = Refused("", RunRefusal::kUnknownFormat);
  result.about = name;
  result.choices = choices;
  return result;
}

std::string DescribeRunResult(const RunResult& result) {
  // Zero takes the plural: 0 gives "0 problems converted", 1 gives "1 problem converted".
  // `notices` are not told here; a caller passes each to NoticeSentence.
  if (result.ok()) {
    return std::to_string(result.problems) + (result.problems == 1 ? " problem" : " problems") +
           " converted";
  }
  if (std::optional<std::string> sentence = OutcomeSentence(result)) return *sentence;
  std::string sentence = FailureVerb(result.outcome);
  sentence += ' ';
  sentence += result.file;
  // Without a cause the sentence ends at the file's name, with no dangling colon.
  if (const std::string cause = RunCause(result); !cause.empty()) sentence += ": " + cause;
  return sentence;
}

std::string RunCause(const RunResult& result) {
  if (result.outcome == RunOutcome::kRefused) return RefusalWords(result);
  if (result.outcome == RunOutcome::kCannotMakeImage) return result.about.empty() ? "" : "it " + result.about;
  if (result.outcome == RunOutcome::kCannotUpgrade) {
    // A set `about` marks the work file's failure and is tested first, since it names the folder:
    // with "/d" the cause reads "cannot create its work file in /d: " and the Status message. Only
    // without it does an ok `cause` mean that the layout is still old; any other failed upgrade
    // gives its own message below.
    if (!result.about.empty())
      return "cannot create its work file in " + result.about + ": " + result.cause.message();
    if (result.cause.ok()) return "not a collection in the current layout";
  }
  return result.cause.message();
}

std::string NoticeSentence(const UndoneAppend& undone) {
  return "an interrupted append to " + undone.text + " was undone (cut back to " +
         std::to_string(undone.length) + " bytes)";
}

}  // namespace zeb
