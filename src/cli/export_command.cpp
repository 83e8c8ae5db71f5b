// zebconv export --to svg|png: images of the problems. SVG is written here;
// PNG needs Qt's painter, so the window program writes it.

#include <iostream>

#include "cli/command.h"
#include "options/image_export_options.h"
#include "draw/svg_writer.h"

namespace zeb {
namespace {

class ExportCommand : public Command {
 public:
  std::string_view name() const override { return "export"; }
  std::string_view synopsis() const override { return kImageExportSynopsis; }
  std::string_view summary() const override {
    return "write an image of each problem of COLLECTION into DIR: NAME-001.svg ... (or .png,\n"
           "      at --dpi dots per inch, 150 without it), drawn as the grid layout prints it";
  }
  std::vector<std::string> valuedOptions() const override { return ImageExportValuedOptions(); }
  std::vector<std::string> flagOptions() const override { return ImageExportFlagOptions(); }

  int Execute(const CommandOptions& options, const std::vector<std::string>& words) const override {
    ImageExportChoice choice;
    if (auto error = ParseImageExport(options, choice)) return UsageFailure(error->message);
    if (choice.request.extension == "png") {
      std::vector<std::string> forwarded{"export"};
      forwarded.insert(forwarded.end(), words.begin(), words.end());
      return RunWindowProgram(forwarded);
    }
    const draw::ImageExportResult result = draw::ExportImages(
        choice.request, [](const draw::Picture& picture) -> std::optional<std::string> {
          return draw::PictureToSvg(picture);
        });
    if (!result.error.empty()) return WorkFailure(result.error);
    return kExitDone;
  }
};

}  // namespace

std::unique_ptr<Command> MakeExportCommand() { return std::make_unique<ExportCommand>(); }

}  // namespace zeb
