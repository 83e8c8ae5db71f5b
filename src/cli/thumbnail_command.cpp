// The picture of a collection for file managers: checked here, painted by the
// window program, which links Qt.

#include <variant>

#include "cli/command.h"
#include "options/thumbnail_request.h"

namespace zeb {
namespace {

// Execute opens no file itself: it checks the options, then starts the window program with the
// same words.
class ThumbnailCommand : public Command {
 public:
  std::string_view name() const override { return "thumbnail"; }
  std::string_view synopsis() const override { return kThumbnailSynopsis; }
  std::string_view summary() const override {
    return "write the first problem of COLLECTION as a PNG picture of its grid, SIZE pixels\n"
           "      on its longer side (128 without -s), for file managers; changes no file";
  }
  std::vector<std::string> valuedOptions() const override { return ThumbnailValuedOptions(); }
  std::vector<std::pair<std::string, std::string>> shortOptions() const override {
    return ThumbnailShortOptions();
  }

  int Execute(RunContext&, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>& words) const override {
    // The parsed request is used only for its error. The words are forwarded, not the parsed
    // values, so the window program has to read the options again.
    const auto request = ParseThumbnailRequest(options);
    if (const auto* error = std::get_if<UsageError>(&request)) return UsageFailure(streams, error->message);
    // The command name goes first: the words -s 64 a.zol are forwarded as thumbnail -s 64 a.zol.
    std::vector<std::string> forwarded{"thumbnail"};
    forwarded.insert(forwarded.end(), words.begin(), words.end());
    // On success this process is replaced through execv and the call never returns; a value comes
    // back only when the program could not be started.
    return RunWindowProgram(streams, forwarded);
  }
};

}  // namespace

std::unique_ptr<Command> MakeThumbnailCommand() { return std::make_unique<ThumbnailCommand>(); }

}  // namespace zeb
