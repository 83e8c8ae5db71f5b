/*
 * Runs the print command from its words to an exit code. The words become a request and a settings
 * path, the files are checked, a destination is chosen, and one of two print jobs does the work.
 * Each step runs only if the one before it succeeded, and the first failure is reported and ends
 * the command. Bad usage returns 2, failed work 1 and success 0.
 */
#include "ui/print_command.h"

#include <QGuiApplication>
#include <memory>
#include <optional>
#include <variant>
#include <string>
#include <vector>

#include "kinds/kinds.h"
#include "options/command_options.h"
#include "options/print_request.h"
#include "platform/output_target.h"
#include "printer/grid_print_job.h"
#include "printer/print_job.h"
#include "settings/settings.h"
#include "ui/gui_application.h"

namespace zeb {
namespace {

// For mistakes in the words themselves, which is why the synopsis follows the message.
int UsageFailure(CommandStreams& streams, const std::string& message) {
  streams.Err() << "zebconv: " << message;
  streams.ErrLines("usage: zebconv " + std::string(kPrintSynopsis));
  return 2;
}

// For failures after the words were understood; the synopsis would not help there, so it is left
// out.
int WorkFailure(CommandStreams& streams, const std::string& message) {
  streams.Err() << "zebconv: " << message;
  return 1;
}

std::string_view OutputSection(PuzzleKind kind) { return DescriptionOf(kind).textOutSection; }

// What the words come to once parsed. The --set overrides are not in here, since they go straight
// into the context.
struct ParsedCommand {
  PrintRequest request;
  std::string settingsPath;
};

// The words read as the command line reads them, the --set overrides applied
// to the context's: the command, or the usage error.
std::optional<ParsedCommand> ParseWords(RunContext& context, const std::vector<std::string>& words,
                                        std::string& usageError) {
  const ParseResult parse = ParseCommandOptions(context.files, words, PrintValuedOptions(), PrintFlagOptions());
  if (parse.error) {
    usageError = parse.error->message;
    return std::nullopt;
  }
  // Only to be read after the error check above, as the options are optional.
  const CommandOptions& options = *parse.options;
  auto request = ParsePrintRequest(options);
  if (const auto* error = std::get_if<UsageError>(&request)) {
    usageError = error->message;
    return std::nullopt;
  }
  ParsedCommand command{std::get<PrintRequest>(std::move(request)), {}};
  // The section for the overrides depends on the puzzle kind, so the request has to be parsed
  // first. The context is changed here, before the print job reads its settings through it.
  if (auto error = ApplySettingOverrides(options, OutputSection(command.request.kind),
                                         context.overrides)) {
    usageError = error->message;
    return std::nullopt;
  }
  command.settingsPath = ResolveSettingsPath(context.files, options);
  return command;
}

// The destination that the options name, or the system's default one.
std::optional<PrintDestination> ChooseDestination(const ParsedCommand& command, std::string& error) {
  // A PDF path is looked at first and wins over a printer name; the system's default is asked for
  // only when neither is given.
  if (command.request.pdf) return PrintDestination::PdfFile(*command.request.pdf);
  if (command.request.printer) {
    // A named printer that does not exist is an error and does not fall back to the default one,
    // so pages never come out somewhere the user did not ask for.
    if (PrinterExists(*command.request.printer)) return PrintDestination::Printer(*command.request.printer);
    error = "no print destination named '" + *command.request.printer + "'";
    return std::nullopt;
  }
  if (auto destination = DefaultPrintDestination()) return destination;
  error = "no default print destination (use --pdf OUT.pdf or --printer NAME)";
  return std::nullopt;
}

}  // namespace

int RunPrintCommand(RunContext& context, CommandStreams& streams, int argc, char** argv) {
  const std::vector<std::string> words(argv, argv + argc);
  std::string usageError;
  const std::optional<ParsedCommand> command = ParseWords(context, words, usageError);
  if (!command) return UsageFailure(streams, usageError);

  // The page output would make a missing collection an empty one.
  std::unique_ptr<File> collection;
  if (Status opened =
          context.files.Open(command->request.collectionPath, OpenMode::kRead, &collection);
      !opened.ok())
    return WorkFailure(streams, "cannot open " + command->request.collectionPath + ": " + opened.message());
  // The open was only a test that the collection can be read; the job gets the path, not this
  // file.
  collection.reset();
  // Stops a PDF from being written over the collection or the settings file, so it has to come
  // before the job starts. A printer has no output path to compare.
  if (command->request.pdf)
    if (const std::string clash = OutputIsAnInput(context.files, *command->request.pdf,
                                                  {command->request.collectionPath, command->settingsPath});
        !clash.empty())
      return WorkFailure(streams, clash);

  // Made before the printers are looked up and kept until the function returns, because Qt's
  // printing needs a living application object.
  const std::unique_ptr<QGuiApplication> application = EnsureGuiApplication();
  std::string error;
  const std::optional<PrintDestination> destination = ChooseDestination(*command, error);
  if (!destination) return WorkFailure(streams, error);

  // Without a window there is nobody to cancel; a document that misses
  // problems is not delivered at all.
  const PrintRequest& request = command->request;
  const PrintJobReport report =
      request.layout == PrintLayout::kGrid
          ? RunGridPrintJob(context, DescriptionOf(request.kind), command->settingsPath,
                            request.collectionPath, request.grid, *destination)
          : RunPrintJob(context, nullptr, request.kind, command->settingsPath,
                        request.collectionPath, *destination, Delivery::kOnlyComplete);
  // The result of the run is reported ahead of a print failure, so only one message appears when
  // both went wrong.
  if (!report.pages.run.ok()) return WorkFailure(streams, DescribeRunResult(report.pages.run));
  if (report.failed()) return WorkFailure(streams, DescribePrintFailure(report.failure));
  return 0;
}

}  // namespace zeb
