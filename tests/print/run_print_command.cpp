#include "run_print_command.h"

#include "test_context.h"
#include "ui/print_command.h"

namespace zeb::test {

int RunPrintWords(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  TestContext context;
  CommandStreams streams(context.faults.StandardOutput(), context.faults.StandardError());
  return RunPrintCommand(context, streams, static_cast<int>(argv.size()), argv.data());
}

}  // namespace zeb::test
