/*
 * Turns the words of a command line into one command's run and an exit code. The entry point
 * builds the output streams, then help, version or a command is chosen by the first word; a
 * command has its short options expanded and its words parsed before it executes. The resulting
 * code passes through a last check on standard output. The other functions give commands shared
 * wording for failures, slot numbers and counts, and a shared reading of the text-writing options.
 */
#include "cli/command.h"

#include <cstdio>

#include "cli/help_text.h"
#include "format_kit/format.h"

namespace zeb {
namespace {


// What a command printed on standard output reached it: a command whose lines
// are lost (a full disk, /dev/full, a closed pipe) did not do its work, and
// says so however it ended.
int WithStandardOutputChecked(CommandStreams& streams, int code) {
  if (streams.FlushOut()) return code;
  streams.Err() << "zebconv: cannot write to the standard output";
  // Only success is turned into failure; a usage error keeps its own code.
  return code == kExitDone ? kExitFailed : code;
}

}  // namespace

int Command::UsageFailure(CommandStreams& streams, std::string_view message) const {
  streams.Err() << "zebconv: " << message;
  streams.ErrLines("usage: zebconv " + std::string(synopsis()));
  return kExitUsage;
}

// Returns an empty string on success, else the message to show. Both values are checked before
// either is stored, so an error leaves `write` untouched. Only sjis and crlf assign anything;
// otherwise the value already in `write` stands.
std::string ReadTextWriteOptions(const CommandOptions& options, WriteOptions& write) {
  const std::optional<std::string> encoding = options.Value("encoding");
  const std::optional<std::string> lineEnd = options.Value("line-end");
  if (encoding && *encoding != "utf-8" && *encoding != "sjis") return "--encoding is utf-8 or sjis";
  if (lineEnd && *lineEnd != "lf" && *lineEnd != "crlf") return "--line-end is lf or crlf";
  // An empty optional compares unequal to the literal, so a missing option needs no test here.
  if (encoding == "sjis") write.encoding = TextEncoding::kShiftJis;
  if (lineEnd == "crlf") write.lineEnd = LineEnding::kCrLf;
  return {};
}

// Slots count from 0 but are shown from 1: slot 0 gives "001", slot 99 "100". Three digits is a
// minimum, so slot 999 gives "1000".
std::string SlotNumber(int slot) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return number;
}

// "-" stands for standard output, where what is already written cannot be taken back. For a path
// the line promises an unchanged file, so call this only while that holds.
std::string InterruptedLine(const std::string& output) {
  return "interrupted; " + (output == "-" ? std::string("the output is cut short") : output + " is as it was");
}

std::string Problems(long n) { return std::to_string(n) + (n == 1 ? " problem" : " problems"); }

int WorkFailure(CommandStreams& streams, std::string_view message) {
  streams.Err() << "zebconv: " << message;
  return kExitFailed;
}

// Built on the first call and never deleted, so references to the commands stay valid until the
// process ends. The order here is the order in the usage text.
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

// "zebconv COMMAND ... --help ...": --help among the options, before a "--".
bool AsksForHelp(const std::vector<std::string>& words) {
  // Starts past the command's name. In "print -- -h" the "-h" is a plain argument, but a "--help"
  // standing where an option's value would go still counts.
  for (size_t i = 1; i < words.size() && words[i] != "--"; ++i) {
    if (words[i] == "--help" || words[i] == "-h") return true;
  }
  return false;
}

// Help, version, or one command.
int RunWords(RunContext& context, CommandStreams& streams, const std::vector<std::string>& words) {
  // `words` must not be empty.
  const std::string& first = words.front();
  if (first == "help" && words.size() == 2) {
    const Command* command = FindCommand(words[1]);
    if (!command) {
      streams.Err() << "zebconv: no command '" << words[1] << "'";
      streams.ErrLines(UsageText());
      return kExitUsage;
    }
    streams.OutLines(CommandHelp(*command));
    return kExitDone;
  }
  // "help" with no word or several after it also ends here.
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
    // Tested before parsing, so that help is given even when the other options are wrong.
    if (AsksForHelp(words)) {
      streams.OutLines(CommandHelp(*command));
      return kExitDone;
    }
    const std::vector<std::string> rest =
        ExpandShortOptions({words.begin() + 1, words.end()}, command->shortOptions());
    const ParseResult parsed =
        ParseCommandOptions(context.files, rest, command->valuedOptions(), command->flagOptions());
    if (parsed.error) {
      streams.Err() << "zebconv: " << parsed.error->message;
      streams.ErrLines("usage: zebconv " + std::string(command->synopsis()));
      return kExitUsage;
    }
    // `options` is read only once the error is ruled out; `rest` holds the expanded words, not
    // those typed.
    return command->Execute(context, streams, *parsed.options, rest);
  }
  streams.Err() << "zebconv: unknown command '" << first << "'";
  streams.ErrLines(UsageText());
  return kExitUsage;
}

}  // namespace

int RunCommandLine(RunContext& context, const std::vector<std::string>& words) {
  CommandStreams streams(context.files.StandardOutput(), context.files.StandardError());
  // The command has finished by the time the check flushes, so its last lines are covered too.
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
      "  zebconv help COMMAND | COMMAND --help\n"
      "      the usage of COMMAND and each of its options\n"
      "  zebconv --help | --version\n\n"
      "options:\n";
  text += CommonOptionsText();
  text += "\nexit status: 0 done, 1 the work failed, 2 usage error\n";
  return text;
}

}  // namespace zeb
