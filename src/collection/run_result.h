#pragma once
// What a conversion run reports to its caller: how it ended, the file
// concerned, the failed operation's Status or the refusal's code, and what it
// mended on its way. Causes are values, never sentences: the command line
// (DescribeRunResult, RunCause) and the window (ui/failure_messages) each turn
// them into words through a table of their own.

#include <optional>
#include <string>
#include <vector>

#include "platform/output_target.h"
#include "platform/status.h"

namespace zeb {

struct KindDescription;

enum class RunOutcome {
  kDone,                    // every problem converted (`problems` says how many)
  kNoProblemFound,          // the text held no problem; the collection is untouched
  kCannotUpgrade,           // the collection is not in the current layout after the upgrade
  kCannotOpenCollection,    // the collection could not be opened for reading
  kCannotCreateCollection,  // the new collection could not be created or installed
  kCannotOpenText,          // the text file could not be opened for reading
  kCannotCreateText,        // the text file could be neither opened nor created
  kReadFailed,              // reading `file` failed part-way
  kWriteFailed,             // writing `file` failed part-way; nothing of the run was kept
  kRefused,                 // `file` cannot be used as it is; `refusal` says why
  kInterrupted,             // stopped by the user before anything was installed; `file` is as it was
  kEmptySlot,               // the slot `slot` of the collection `file` holds no problem
  kCannotMakeImage,         // the image `file` cannot be made; `about`, when set, says why
  kCannotCreateOutput,      // an output file or folder other than a text or collection
  kFormatNotTold,           // no format reads the text `file`; `about` explains, naming the candidates
};

// Why a run refused a file that is there.
enum class RunRefusal {
  kNone,
  kNotOfTheKind,          // no collection of the kind `kind` (text, too large, a damaged header)
  kNotRegular,            // a FIFO, a device, a socket or a directory
  kReadOnly,              // a regular file this user may not write
  kTheCollectionItself,   // the text named is the collection being read
  kJournalInTheWay,       // something not ours lies at the text's journal's name, `about`
  kOldLayout,             // a check of a collection that is not in the current layout (it writes nothing)
  kOutputIsAnInput,       // the output `file` is `about`, which the run reads
  kUnknownFormat,         // no format of the kind is named `about`; `choices` lists the kind's
  kOverItself,            // an export of the collection `file` whose output is that collection
};

// An interrupted append that the run found and undid: `text` was cut back to
// `length` bytes.
struct UndoneAppend {
  std::string text;
  long long length = 0;
  bool operator==(const UndoneAppend&) const = default;
};

struct RunResult {
  RunOutcome outcome = RunOutcome::kDone;
  int problems = 0;   // problems converted
  std::string file;   // the file concerned, for a failure
  Status cause;       // the operation that failed, when one did: its errno and path
  RunRefusal refusal = RunRefusal::kNone;  // for kRefused
  const KindDescription* kind = nullptr;   // kNotOfTheKind: the kind the file is not of
  // kJournalInTheWay: the journal's path; a failed upgrade whose work file
  // could not be created: the folder it was to lie in; kOutputIsAnInput: the
  // input; kUnknownFormat: the name; kCannotMakeImage: why; kFormatNotTold:
  // the detection's explanation.
  std::string about;
  std::string choices;  // kUnknownFormat: "line, rows, ...", or empty
  int slot = 0;         // kEmptySlot: from 1
  // What the run found and mended on its way, whatever its outcome.
  std::vector<UndoneAppend> notices = {};

  bool ok() const { return outcome == RunOutcome::kDone; }
};

// A failure concerning `file`, for the reason `cause`.
RunResult FileFailure(RunOutcome outcome, const std::string& file, const Status& cause);

// A refusal of `file`.
RunResult Refused(const std::string& file, RunRefusal refusal);
// The refusal of an output that CheckOutputTarget refused (not kNone).
RunRefusal RefusalOf(OutputRefusal refusal);
// The refusal of `path` as an output of a run, or nothing when it may be written.
std::optional<RunResult> RefusedOutput(FileSystem& files, const std::string& path,
                                       OutputName name = OutputName::kTyped);
// The refusal of the output `path` when it is one of the run's `inputs`
// (OutputIsAnInput), or nothing.
std::optional<RunResult> OutputReadByTheRun(FileSystem& files, const std::string& path,
                                            const std::vector<std::string>& inputs);
// The refusal of a format name that the kind has no format of.
RunResult UnknownFormat(const std::string& name, const std::string& choices = {});

// --- The command line's words ---

// One sentence: "cannot open TEXT: No such file or directory", "COLLECTION is
// not a ZOLMAR collection".
std::string DescribeRunResult(const RunResult& result);

// Why the run failed, as the sentence names it: the cause's message, the
// refusal ("is read-only"), or for a collection left in the old layout
// without a cause, "not a collection in the current layout".
std::string RunCause(const RunResult& result);

// A notice: "an interrupted append to TEXT was undone (cut back to N bytes)".
std::string NoticeSentence(const UndoneAppend& undone);

}  // namespace zeb
