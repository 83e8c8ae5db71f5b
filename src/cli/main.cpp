// zebconv: with no arguments the main window, otherwise one command.

#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/posix_file_system.h"
#include "platform/user_services.h"

namespace {

// The messages that the core would show in a box (the E01 to E03 of creating an
// empty collection) say less than the run's own result, which names the file
// and the cause; the command line reports that one line only.
class CommandLineServices : public zeb::TerminalServices {
 public:
  using TerminalServices::TerminalServices;
  zeb::MessageAnswer ShowMessage(std::string_view, std::string_view, unsigned style,
                                 zeb::MessageOwner) override {
    return zeb::IsQuestionStyle(style) ? zeb::MessageAnswer::kNo : zeb::MessageAnswer::kOk;
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace zeb;
  std::vector<std::string> words(argv + 1, argv + argc);
  PosixFileSystem files;
  if (words.empty()) {
    CommandStreams streams(files.StandardOutput(), files.StandardError());
    return RunWindowProgram(streams, {});
  }
  CommandLineServices services(files.StandardError());
  RunContext context{files, services, {}, {}};
  return RunCommandLine(context, words);
}
