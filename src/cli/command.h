#pragma once
// One subcommand of the command line: its name, its usage and its work.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/command_options.h"
#include "platform/command_streams.h"
#include "settings/run_context.h"

namespace zeb {

enum ExitCode { kExitDone = 0, kExitFailed = 1, kExitUsage = 2 };

inline constexpr std::string_view kVersion = "1.0.0";

class Command {
 public:
  virtual ~Command() = default;
  virtual std::string_view name() const = 0;
  // The synopsis after "zebconv ", e.g. "list [--kind K] COLLECTION".
  virtual std::string_view synopsis() const = 0;
  virtual std::string_view summary() const = 0;
  // Options of this command that take a value, besides --kind, --settings, --set.
  virtual std::vector<std::string> valuedOptions() const { return {}; }
  // Options of this command that take no value.
  virtual std::vector<std::string> flagOptions() const { return {}; }
  // Short spellings of its options: {"-s", "size"} reads -s as --size.
  virtual std::vector<std::pair<std::string, std::string>> shortOptions() const { return {}; }
  // Does the work in `context`, printing to `streams`; returns the exit code.
  // Failures have printed their line. `words` are the command's words as
  // given, `options` their parse.
  virtual int Execute(RunContext& context, CommandStreams& streams, const CommandOptions& options,
                      const std::vector<std::string>& words) const = 0;

 protected:
  // "zebconv: MESSAGE" and the usage on stderr; returns kExitUsage.
  int UsageFailure(CommandStreams& streams, std::string_view message) const;
};

// "zebconv: MESSAGE" on stderr; returns kExitFailed.
int WorkFailure(CommandStreams& streams, std::string_view message);

// The line of a run that Ctrl-C stopped, `output` (a file, or "-" for
// standard output) being what it was writing: "interrupted; OUT is as it
// was", "interrupted; the output is cut short".
std::string InterruptedLine(const std::string& output);

// A slot as the commands print it: "001" for the first.
std::string SlotNumber(int slot);

// "1 problem", "2 problems".
std::string Problems(long n);

// --encoding and --line-end of a command that writes a text in a public
// format, stored in `write`. The usage error, or empty.
struct WriteOptions;
std::string ReadTextWriteOptions(const CommandOptions& options, WriteOptions& write);

// Every command, in the order the help lists them.
const std::vector<std::unique_ptr<Command>>& AllCommands();

std::unique_ptr<Command> MakeToTextCommand();
std::unique_ptr<Command> MakeToCollectionCommand();
std::unique_ptr<Command> MakeListCommand();
std::unique_ptr<Command> MakePreviewCommand();
std::unique_ptr<Command> MakePrintCommand();
std::unique_ptr<Command> MakeViewCommand();
std::unique_ptr<Command> MakeSolveCommand();
std::unique_ptr<Command> MakeCheckCommand();
std::unique_ptr<Command> MakeImportCommand();
std::unique_ptr<Command> MakeExportCommand();
std::unique_ptr<Command> MakeFormatsCommand();
std::unique_ptr<Command> MakeThumbnailCommand();
std::unique_ptr<Command> MakeMakeCommand();

// The whole usage text of the program.
std::string UsageText();

// The command line after the program's name: help, version, or one command
// done in `context`, printing to the standard output and error of its file
// system. Returns the exit code; `words` must not be empty.
int RunCommandLine(RunContext& context, const std::vector<std::string>& words);

// Starts the window program beside this one with `words` as its arguments, in
// place of this process. Returns only on failure (exit code kExitFailed).
int RunWindowProgram(CommandStreams& streams, const std::vector<std::string>& words);

}  // namespace zeb
