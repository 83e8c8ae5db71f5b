/*
 * Runs the print command on an argv that points into the local words, which therefore must outlive
 * the call.
 */
#include "run_print_command.h"

#include "test_context.h"
#include "ui/print_command.h"

namespace zeb::test {

int RunPrintWords(std::vector<std::string> words, std::string* err) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  TestContext context;
  context.KeepPrintedInMemory();
  int exitCode;
  {
    // The inner block destroys the streams before the text of stderr is collected.
    CommandStreams streams(context.faults.StandardOutput(), context.faults.StandardError());
    exitCode = RunPrintCommand(context, streams, static_cast<int>(argv.size()), argv.data());
  }
  if (err) *err = context.Err();
  return exitCode;
}

}  // namespace zeb::test
