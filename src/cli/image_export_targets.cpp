/*
 * Answers an image export request by one of two routes that share a single check of the options.
 * The check either fills an ImageExportChoice or prints the error with the usage and gives back an
 * exit code, so a faulty request stops before either route begins. The SVG route draws in this
 * process, turning each picture into text. The PNG route spells the checked choice out again as
 * command words and returns whatever running the window program gives.
 */
#include "cli/image_export_targets.h"

#include "cli/command.h"
#include "draw/svg_writer.h"
#include "kinds/kinds.h"
#include "options/image_export_options.h"

namespace zeb {
namespace {

// The request checked as the window program checks it, or the exit code of
// the usage error.
std::optional<int> Check(const ExportRequest& request, ImageExportChoice& choice) {
  if (auto error = ParseImageExport(request.run->files, *request.options, choice)) {
    request.streams->Err() << "zebconv: " << error->message;
    request.streams->ErrLines(std::string("usage: zebconv ") + kImageExportSynopsis);
    return kExitUsage;
  }
  return std::nullopt;
}

}  // namespace

int ExportSvgImages(const ExportRequest& request) {
  ImageExportChoice choice;
  if (auto usage = Check(request, choice)) return *usage;
  const draw::ImageExportResult result = draw::ExportImages(
      *request.run, choice.request,
      [](const draw::Picture& picture) -> std::optional<std::string> { return draw::PictureToSvg(picture); });
  if (!result.ok()) return WorkFailure(*request.streams, DescribeRunResult(result.failure));
  return kExitDone;
}

int ExportPngImages(const ExportRequest& request) {
  ImageExportChoice choice;
  if (auto usage = Check(request, choice)) return *usage;
  // The words as the window program reads them, the settings path resolved.
  const draw::ImageExport& images = choice.request;
  // Built from the checked choice, not from the words the user typed, so defaults and resolved
  // paths are passed on explicitly.
  std::vector<std::string> words = {"export", "--to", "png", "--kind", std::string(images.kind->name),
                                    "--settings", images.settingsPath, "--dpi", std::to_string(choice.dpi)};
  if (images.slot) words.insert(words.end(), {"--slot", std::to_string(*images.slot)});
  if (images.solutions) words.push_back("--solutions");
  // The -- ends the options, so a collection or directory whose name begins with a dash is still
  // read as a name.
  words.insert(words.end(), {"--", images.collectionPath, images.directory});
  return RunWindowProgram(*request.streams, words);
}

}  // namespace zeb
