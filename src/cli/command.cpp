#include "cli/command.h"

#include <cstdio>

#include "formats/format.h"
#include "platform/paths.h"

namespace zeb {
namespace {

constexpr const char* kVersion = "1.0.0";

// What a command printed on standard output reached it: a command whose lines
// are lost (a full disk, /dev/full, a closed pipe) did not do its work, and
// says so however it ended.
int WithStandardOutputChecked(CommandStreams& streams, int code) {
  if (streams.FlushOut()) return code;
  streams.Err() << "zebconv: cannot write to the standard output";
  return code == kExitDone ? kExitFailed : code;
}

}  // namespace

int Command::UsageFailure(CommandStreams& streams, std::string_view message) const {
  streams.Err() << "zebconv: " << message;
  streams.Err() << "usage: zebconv " << synopsis();
  return kExitUsage;
}

std::string ReadTextWriteOptions(const CommandOptions& options, WriteOptions& write) {
  const std::optional<std::string> encoding = options.Value("encoding");
  const std::optional<std::string> lineEnd = options.Value("line-end");
  if (encoding && *encoding != "utf-8" && *encoding != "sjis") return "--encoding is utf-8 or sjis";
  if (lineEnd && *lineEnd != "lf" && *lineEnd != "crlf") return "--line-end is lf or crlf";
  if (encoding == "sjis") write.encoding = TextEncoding::kShiftJis;
  if (lineEnd == "crlf") write.lineEnd = LineEnding::kCrLf;
  return {};
}

std::string SlotNumber(int slot) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return number;
}

std::string OverflowName(const std::string& collection, int n) {
  if (n == 1) return collection;
  char number[16];
  std::snprintf(number, sizeof number, "-%03d", n);
  return WithBaseName(collection, std::string(Stem(collection)) + number + std::string(Extension(collection)));
}

std::string InstalledCollections(const std::string& collection, int collections) {
  if (collections == 1) return collection;
  return std::to_string(collections) + " collections, " + collection + " to " + OverflowName(collection, collections);
}

std::string Problems(long n) { return std::to_string(n) + (n == 1 ? " problem" : " problems"); }

int WorkFailure(CommandStreams& streams, std::string_view message) {
  streams.Err() << "zebconv: " << message;
  return kExitFailed;
}

const std::vector<std::unique_ptr<Command>>& AllCommands() {
  static const auto* commands = [] {
    auto* list = new std::vector<std::unique_ptr<Command>>;
    list->push_back(MakeToTextCommand());
    list->push_back(MakeToCollectionCommand());
    list->push_back(MakeImportCommand());
    list->push_back(MakeExportCommand());
    list->push_back(MakeFormatsCommand());
    list->push_back(MakeSolveCommand());
    list->push_back(MakeCheckCommand());
    list->push_back(MakeMakeCommand());
    list->push_back(MakePreviewCommand());
    list->push_back(MakeListCommand());
    list->push_back(MakePrintCommand());
    list->push_back(MakeViewCommand());
    list->push_back(MakeThumbnailCommand());
    return list;
  }();
  return *commands;
}

namespace {

// Help, version, or one command.
int RunWords(RunContext& context, CommandStreams& streams, const std::vector<std::string>& words) {
  const std::string& first = words.front();
  if (first == "--help" || first == "-h" || first == "help") {
    streams.OutLines(UsageText());
    return kExitDone;
  }
  if (first == "--version") {
    streams.Out() << "zebconv " << kVersion;
    return kExitDone;
  }
  for (const auto& command : AllCommands()) {
    if (command->name() != first) continue;
    const std::vector<std::string> rest =
        ExpandShortOptions({words.begin() + 1, words.end()}, command->shortOptions());
    const ParseResult parsed =
        ParseCommandOptions(context.files, rest, command->valuedOptions(), command->flagOptions());
    if (parsed.error) {
      streams.Err() << "zebconv: " << parsed.error->message;
      streams.Err() << "usage: zebconv " << command->synopsis();
      return kExitUsage;
    }
    return command->Execute(context, streams, *parsed.options, rest);
  }
  streams.Err() << "zebconv: unknown command '" << first << "'";
  streams.ErrLines(UsageText());
  return kExitUsage;
}

}  // namespace

int RunCommandLine(RunContext& context, const std::vector<std::string>& words) {
  CommandStreams streams(context.files.StandardOutput(), context.files.StandardError());
  return WithStandardOutputChecked(streams, RunWords(context, streams, words));
}

std::string UsageText() {
  std::string text =
      "usage: zebconv                  open the main window\n"
      "       zebconv COMMAND [OPTION]... ARGUMENT...\n\n"
      "Converts ZOLMAR (*.zol) and NukaNuka (*.nuk) puzzle collections to and from\n"
      "Shift-JIS text, and prints them.\n\ncommands:\n";
  for (const auto& command : AllCommands()) {
    text += "  zebconv ";
    text += command->synopsis();
    text += "\n      ";
    text += command->summary();
    text += "\n";
  }
  text +=
      "  zebconv --help | --version\n\n"
      "options:\n"
      "  --kind K          zolmar or nukanuka; without it the collection's extension\n"
      "                    (.zol, .nuk, any case) decides\n"
      "  --settings FILE   the settings file; without it the one that the settings\n"
      "                    search finds (./zebconv.ini, ~/.config/zebconv, /etc/xdg/zebconv,\n"
      "                    the program's directory, PATH) is read, and none is created\n"
      "  --set KEY=VALUE   overrides one option (0 or 1) of the section that the command\n"
      "                    reads, for this run only\n\n"
      "exit status: 0 done, 1 the work failed, 2 usage error\n";
  return text;
}

}  // namespace zeb
