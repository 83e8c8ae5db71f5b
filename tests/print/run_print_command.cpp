/*
 * Hands a list of words to RunPrintCommand as an argv array pointing into its own copies.
 */
#include "run_print_command.h"

#include "ui/print_command.h"

namespace zeb::test {

int RunPrintWords(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return RunPrintCommand(static_cast<int>(argv.size()), argv.data());
}

}  // namespace zeb::test
