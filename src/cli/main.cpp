// zebconv: with no arguments the main window, otherwise one command.

#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"

namespace {

constexpr const char* kVersion = "1.0.0";

}  // namespace

int main(int argc, char** argv) {
  using namespace zeb;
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
    const ParseResult parsed = ParseCommandOptions(rest, command->valuedOptions());
    if (parsed.error) {
      std::cerr << "zebconv: " << parsed.error->message << "\nusage: zebconv " << command->synopsis()
                << "\n";
      return kExitUsage;
    }
    return command->Execute(*parsed.options, rest);
  }
  std::cerr << "zebconv: unknown command '" << first << "'\n" << UsageText();
  return kExitUsage;
}
