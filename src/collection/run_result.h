#pragma once
// What a conversion run reports to its caller. The window ignores it (the runs
// show nothing of their own); the command line turns it into its exit code and
// its one line on stderr.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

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
  kRefused,                 // `file` cannot be used as it is; `cause` says why ("is read-only")
};

struct RunResult {
  RunOutcome outcome = RunOutcome::kDone;
  int problems = 0;   // problems converted
  std::string file;   // the file concerned, for a failure
  std::string cause;  // why, for a failure ("No space left on device")
  // What the run found and mended on its way, whatever its outcome ("an
  // interrupted append to X was undone"): one sentence each.
  std::vector<std::string> notices = {};

  bool ok() const { return outcome == RunOutcome::kDone; }
};

// The notice of an interrupted append that a run undid: "an interrupted append
// to TEXT was undone (cut back to N bytes)".
std::string UndoneAppendNotice(const std::string& text, long long length);

// What UndoneAppendNotice said, read back from `notice`; nullopt for any
// other notice.
struct UndoneAppend {
  std::string text;
  long long length = 0;
};
std::optional<UndoneAppend> ParseUndoneAppendNotice(std::string_view notice);

// One sentence for the command line: "cannot open TEXT: No such file or
// directory", "COLLECTION is not a ZOLMAR collection".
std::string DescribeRunResult(const RunResult& result);

// Why the run failed, as the command line and the window name it: its cause,
// or for a collection left in the old layout without one, "not a collection
// in the current layout".
std::string RunCause(const RunResult& result);

}  // namespace zeb
