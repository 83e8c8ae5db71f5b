#include "cli/command.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "formats/format.h"
#include "platform/printable_text.h"

namespace zeb {
namespace {

constexpr const char* kVersion = "1.0.0";

// What a command printed on standard output reached it: a command whose lines
// are lost (a full disk, /dev/full, a closed pipe) did not do its work, and
// says so however it ended.
int WithStandardOutputChecked(int code) {
  std::cout.flush();
  if (std::cout) return code;
  std::cerr << "zebconv: cannot write to the standard output\n";
  return code == kExitDone ? kExitFailed : code;
}

}  // namespace

int Command::UsageFailure(std::string_view message) const {
  std::cerr << "zebconv: " << PrintableText(message) << "\nusage: zebconv " << synopsis() << "\n";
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
  const std::filesystem::path path(collection);
  char number[16];
  std::snprintf(number, sizeof number, "-%03d", n);
  return (path.parent_path() / (path.stem().string() + number + path.extension().string())).string();
}

std::string InstalledCollections(const std::string& collection, int collections) {
  if (collections == 1) return collection;
  return std::to_string(collections) + " collections, " + collection + " to " + OverflowName(collection, collections);
}

std::string Problems(long n) { return std::to_string(n) + (n == 1 ? " problem" : " problems"); }

int WorkFailure(std::string_view message) {
  std::cerr << "zebconv: " << PrintableText(message) << "\n";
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
    list->push_back(MakeThumbnailCommand());
    return list;
  }();
  return *commands;
}

namespace {

// Help, version, or one command.
int RunWords(RunContext& context, const std::vector<std::string>& words) {
  const std::string& first = words.front();
  if (first == "--help" || first == "-h" || first == "help") {
    std::cout << UsageText();
    return kExitDone;
  }
  if (first == "--version") {
    std::cout << "zebconv " << kVersion << "\n";
    return kExitDone;
  }
  for (const auto& command : AllCommands()) {
    if (command->name() != first) continue;
    const std::vector<std::string> rest =
        ExpandShortOptions({words.begin() + 1, words.end()}, command->shortOptions());
    const ParseResult parsed = ParseCommandOptions(rest, command->valuedOptions(), command->flagOptions());
    if (parsed.error) {
      std::cerr << "zebconv: " << PrintableText(parsed.error->message) << "\nusage: zebconv "
                << command->synopsis() << "\n";
      return kExitUsage;
    }
    return command->Execute(context, *parsed.options, rest);
  }
  std::cerr << "zebconv: unknown command '" << PrintableText(first) << "'\n" << UsageText();
  return kExitUsage;
}

}  // namespace

int RunCommandLine(RunContext& context, const std::vector<std::string>& words) {
  return WithStandardOutputChecked(RunWords(context, words));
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
