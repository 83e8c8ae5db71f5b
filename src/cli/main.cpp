// zebconv: with no arguments the main window, otherwise one command.

#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/printable_text.h"
#include "platform/user_services.h"

namespace {

constexpr const char* kVersion = "1.0.0";

// The messages that the core would show in a box (the E01 to E03 of creating an
// empty collection) say less than the run's own result, which names the file
// and the cause; the command line reports that one line only.
class CommandLineServices : public zeb::TerminalServices {
 public:
  zeb::MessageAnswer ShowMessage(std::string_view, std::string_view, unsigned style,
                                 zeb::MessageOwner) override {
    return zeb::IsQuestionStyle(style) ? zeb::MessageAnswer::kNo : zeb::MessageAnswer::kOk;
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace zeb;
  CommandLineServices services;
  SetUserServices(&services);
  std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return RunWindowProgram({});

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
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    const ParseResult parsed = ParseCommandOptions(rest, command->valuedOptions(), command->flagOptions());
    if (parsed.error) {
      std::cerr << "zebconv: " << PrintableText(parsed.error->message) << "\nusage: zebconv " << command->synopsis()
                << "\n";
      return kExitUsage;
    }
    return command->Execute(*parsed.options, rest);
  }
  std::cerr << "zebconv: unknown command '" << PrintableText(first) << "'\n" << UsageText();
  return kExitUsage;
}
