// The window and printing live in the window program, which links Qt; the
// command line starts it for those commands, so the conversion commands start
// fast without loading Qt.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/command.h"

namespace zeb {
namespace {

constexpr const char* kWindowProgram = "zebconv-gui";

std::string WindowProgramPath() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return kWindowProgram;
  return (self.parent_path() / kWindowProgram).string();
}

class PrintCommand : public Command {
 public:
  std::string_view name() const override { return "print"; }
  std::string_view synopsis() const override {
    return "print [--kind K] [--settings FILE] [--set KEY=VALUE]... [--pdf OUT.pdf | --printer NAME] "
           "COLLECTION";
  }
  std::string_view summary() const override {
    return "print COLLECTION to a PDF file, a named printer, or the default printer";
  }
  std::vector<std::string> valuedOptions() const override { return {"pdf", "printer"}; }

  // Checks the words here, so that a usage error needs no window program, then
  // hands them over unchanged.
  int Execute(RunContext&, const CommandOptions& options,
              const std::vector<std::string>& words) const override {
    if (options.positional.size() != 1) return UsageFailure("needs one collection file");
    int destinations = 0;
    for (const auto& [option, value] : options.valued) destinations += option == "pdf" || option == "printer";
    if (destinations > 1) return UsageFailure("give at most one of --pdf and --printer");
    if (!ResolveKind(options, options.positional[0]))
      return UsageFailure("cannot tell the kind of '" + options.positional[0] +
                          "' (use --kind, or the extension .zol or .nuk)");
    std::vector<std::string> forwarded{"print"};
    forwarded.insert(forwarded.end(), words.begin(), words.end());
    return RunWindowProgram(forwarded);
  }
};

}  // namespace

int RunWindowProgram(const std::vector<std::string>& words) {
  const std::string program = WindowProgramPath();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  return WorkFailure("cannot start " + program + ": " + std::strerror(errno));
}

std::unique_ptr<Command> MakePrintCommand() { return std::make_unique<PrintCommand>(); }

}  // namespace zeb
