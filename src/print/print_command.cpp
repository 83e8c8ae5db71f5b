/*
 * Carries out the print command: the words become a ParsedCommand, the collection is opened once
 * as a check, a destination is chosen, and either the grid job or the ordinary job runs. The exit
 * status is 2 for wrong words, 1 for work that failed and 0 for success. Helpers report failure as
 * an empty optional plus a message in an out parameter. Setting overrides are shared state applied
 * during parsing, so a scope object created beforehand keeps them in force until the job is over.
 */
#include "print/print_command.h"

#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/print_options.h"
#include "platform/file_system.h"
#include "print/grid_print_job.h"
#include "print/gui_application.h"
#include "print/print_job.h"
#include "settings/settings.h"

namespace zeb {
namespace {


int UsageFailure(const std::string& message) {
  std::cerr << "zebconv: " << message << "\nusage: zebconv " << kPrintSynopsis << "\n";
  return 2;
}

// The words were understood here, so the synopsis is left out; the different status lets a script
// tell the two failures apart.
int WorkFailure(const std::string& message) {
  std::cerr << "zebconv: " << message << "\n";
  return 1;
}

std::string_view OutputSection(PuzzleKind kind) {
  return kind == kKindZolmar ? setting::kZolmarOutHankaku.section
                             : setting::kNukaNukaOutHankaku.section;
}

struct ParsedCommand {
  PuzzleKind kind;
  std::string settingsPath;
  std::string collectionPath;
  // With both this and the printer empty, the system's default destination is used.
  std::optional<std::string> pdf;
  std::optional<std::string> printer;
  PrintLayoutChoice layout;
};

// The words checked as the command line does: the command, or the usage error.
std::optional<ParsedCommand> ParseWords(const std::vector<std::string>& words,
                                        std::string& usageError) {
  const ParseResult parse = ParseCommandOptions(words, PrintValuedOptions(), PrintFlagOptions());
  if (parse.error) {
    usageError = parse.error->message;
    return std::nullopt;
  }
  // The error has to be tested before this dereference, since the options are optional too.
  const CommandOptions& options = *parse.options;
  if (options.positional.size() != 1) {
    usageError = "needs one collection file";
    return std::nullopt;
  }
  // The kind is a placeholder until ResolveKind has succeeded; the early returns before that
  // discard the whole command.
  ParsedCommand command{kKindNeither, {}, options.positional[0], {}, {}, {}};
  if (auto error = CheckOneDestination(options)) {
    usageError = error->message;
    return std::nullopt;
  }
  for (const auto& [option, value] : options.valued) {
    if (option == "pdf") command.pdf = value;
    if (option == "printer") command.printer = value;
  }
  if (auto error = ParsePrintLayout(options, command.layout)) {
    usageError = error->message;
    return std::nullopt;
  }
  // Needs the collection path as well as the options, because without --kind the file's extension
  // decides.
  const std::optional<PuzzleKind> kind = ResolveKind(options, command.collectionPath);
  if (!kind) {
    usageError = "cannot tell the kind of '" + command.collectionPath +
                 "' (use --kind, or the extension .zol or .nuk)";
    return std::nullopt;
  }
  command.kind = *kind;
  // Has to follow ResolveKind, since the section depends on the kind. Its effect outlasts this
  // function, on failure too, and is undone by the scope object in RunPrintCommand.
  if (auto error = ApplySettingOverrides(options, OutputSection(*kind))) {
    usageError = error->message;
    return std::nullopt;
  }
  command.settingsPath = ResolveSettingsPath(options);
  return command;
}

// The --set overrides hold for one command only.
class SettingOverridesScope {
 public:
  // Clearing at the start as well keeps overrides set earlier in the same process out of this
  // command.
  SettingOverridesScope() { ClearSettingOverrides(); }
  ~SettingOverridesScope() { ClearSettingOverrides(); }
  // The destructor of a copy would clear the overrides while the first scope still needs them.
  SettingOverridesScope(const SettingOverridesScope&) = delete;
  SettingOverridesScope& operator=(const SettingOverridesScope&) = delete;
};

// The destination that the options name, or the system's default one.
std::optional<PrintDestination> ChooseDestination(const ParsedCommand& command, std::string& error) {
  if (command.pdf) return PrintDestination::PdfFile(*command.pdf);
  if (command.printer) {
    // The name is looked up first, so an unknown printer ends the command here, before a job is
    // started. A PDF path gets no such check at this point.
    if (PrinterExists(*command.printer)) return PrintDestination::Printer(*command.printer);
    error = "no print destination named '" + *command.printer + "'";
    return std::nullopt;
  }
  if (auto destination = DefaultPrintDestination()) return destination;
  error = "no default print destination (use --pdf OUT.pdf or --printer NAME)";
  return std::nullopt;
}

}  // namespace

int RunPrintCommand(int argc, char** argv) {
  const std::vector<std::string> words(argv, argv + argc);
  // Must stand before ParseWords, which applies the overrides. Being a local, it clears them on
  // each return path, after the print job has finished.
  const SettingOverridesScope overrides;
  std::string usageError;
  const std::optional<ParsedCommand> command = ParseWords(words, usageError);
  if (!command) return UsageFailure(usageError);

  // The page output would make a missing collection an empty one.
  if (!OpenFile(command->collectionPath, OpenMode::kRead))
    return WorkFailure("cannot open " + command->collectionPath + ": " + LastFileError());

  // Comes before the questions about printers and is held until the function returns, so an
  // application object created here outlives the job.
  const std::unique_ptr<QGuiApplication> application = EnsureGuiApplication();
  std::string error;
  const std::optional<PrintDestination> destination = ChooseDestination(*command, error);
  if (!destination) return WorkFailure(error);

  // Without a window there is nobody to cancel; a document that misses
  // problems is not delivered at all.
  const PrintJobReport report =
      command->layout.layout == PrintLayout::kGrid
          ? RunGridPrintJob(command->kind, command->settingsPath, command->collectionPath,
                            command->layout.grid, *destination)
          : RunPrintJob(nullptr, command->kind, command->settingsPath, command->collectionPath,
                        *destination, Delivery::kOnlyComplete);
  // If both causes are present, the one from the collection run is shown and the job's own error
  // is not.
  if (!report.pages.run.ok()) return WorkFailure(DescribeRunResult(report.pages.run));
  if (!report.error.empty()) return WorkFailure(report.error);
  return 0;
}

}  // namespace zeb
