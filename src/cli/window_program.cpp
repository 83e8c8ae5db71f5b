// The window and printing live in the window program, which links Qt; the
// command line starts it for those commands, so the conversion commands start
// fast without loading Qt.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <variant>

#include "cli/command.h"
#include "options/print_request.h"
#include "platform/paths.h"

namespace zeb {
namespace {

constexpr const char* kWindowProgram = "zebconv-gui";

std::string WindowProgramPath() {
  const std::optional<std::string> self = RunningProgramPath();
  if (!self) return kWindowProgram;
  return WithBaseName(*self, kWindowProgram);
}

class PrintCommand : public Command {
 public:
  std::string_view name() const override { return "print"; }
  std::string_view synopsis() const override { return kPrintSynopsis; }
  std::string_view summary() const override {
    return "print COLLECTION to a PDF file, a named printer, or the default printer; as text\n"
           "      lines, or with --layout grid as drawn grids, a few to a page";
  }
  std::vector<std::string> valuedOptions() const override { return PrintValuedOptions(); }
  std::vector<std::string> flagOptions() const override { return PrintFlagOptions(); }

  // Checks the words here, so that a usage error needs no window program, then
  // hands them over unchanged.
  int Execute(RunContext&, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>& words) const override {
    const auto request = ParsePrintRequest(options);
    if (const auto* error = std::get_if<UsageError>(&request)) return UsageFailure(streams, error->message);
    std::vector<std::string> forwarded{"print"};
    forwarded.insert(forwarded.end(), words.begin(), words.end());
    return RunWindowProgram(streams, forwarded);
  }
};

// The collection window on one collection, without the main window.
class ViewCommand : public Command {
 public:
  std::string_view name() const override { return "view"; }
  std::string_view synopsis() const override {
    return "view [--kind K] [--settings FILE] [--snapshot OUT.png] COLLECTION";
  }
  std::string_view summary() const override {
    return "open the collection window on COLLECTION: every problem drawn with its verdict;\n"
           "      with --snapshot the window is drawn into OUT.png once every verdict is found";
  }
  std::vector<std::string> valuedOptions() const override { return {"snapshot"}; }

  // The kind is told here, so that a usage error needs no window program.
  int Execute(RunContext&, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>& words) const override {
    if (options.positional.size() != 1) return UsageFailure(streams, "needs one collection file");
    if (!options.sets.empty()) return UsageFailure(streams, "view takes no --set");
    if (!ResolveKind(options, options.positional[0]))
      return UsageFailure(streams, CannotTellKind(options.positional[0]).message);
    std::vector<std::string> forwarded{"view"};
    forwarded.insert(forwarded.end(), words.begin(), words.end());
    return RunWindowProgram(streams, forwarded);
  }
};

}  // namespace

int RunWindowProgram(CommandStreams& streams, const std::vector<std::string>& words) {
  const std::string program = WindowProgramPath();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  return WorkFailure(streams, "cannot start " + program + ": " + std::strerror(errno));
}

std::unique_ptr<Command> MakePrintCommand() { return std::make_unique<PrintCommand>(); }
std::unique_ptr<Command> MakeViewCommand() { return std::make_unique<ViewCommand>(); }

}  // namespace zeb
