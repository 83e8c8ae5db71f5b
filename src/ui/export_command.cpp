/*
 * Runs the image export from the command line: the words are parsed into a choice, a GUI
 * application is made sure of, and draw::ExportImages does the work with two callbacks, one that
 * encodes a picture and one that reports a picture too large. Usage errors end with 2, failed
 * exports with 1.
 */
#include "ui/export_command.h"

#include <string>
#include <vector>

#include "options/image_export_options.h"
#include "printer/picture_painter.h"
#include "draw/svg_writer.h"
#include "ui/gui_application.h"

namespace zeb {
namespace {

std::optional<std::string> EncodePng(const draw::Picture& picture, int dpi) {
  return draw::GreyPng(draw::PictureImage(picture, dpi));
}

}  // namespace

int RunImageExportCommand(RunContext& context, CommandStreams& streams, int argc, char** argv) {
  const std::vector<std::string> words(argv, argv + argc);
  const ParseResult parse =
      ParseCommandOptions(context.files, words, ImageExportValuedOptions(), ImageExportFlagOptions());
  ImageExportChoice choice;
  std::optional<UsageError> error = parse.error;
  // Runs only when the first parse succeeded, since `parse.options` is dereferenced here.
  if (!error) error = ParseImageExport(context.files, *parse.options, choice);
  if (error) {
    streams.Err() << "zebconv: " << error->message;
    streams.ErrLines(std::string("usage: zebconv ") + kImageExportSynopsis);
    return 2;
  }
  // Held until the function returns, because Qt's painting needs the application object; a usage
  // error has already returned without one.
  const std::unique_ptr<QGuiApplication> application = EnsureGuiApplication();
  const int dpi = choice.dpi;
  const bool png = choice.request.extension == "png";
  const draw::ImageExportResult result =
      draw::ExportImages(
          context, choice.request,
          [dpi, png](const draw::Picture& picture) {
            return png ? EncodePng(picture, dpi) : std::optional<std::string>(draw::PictureToSvg(picture));
          },
          [dpi, png](const draw::Picture& picture) {
            // An empty text means no objection, which is the SVG case throughout.
            return png ? draw::PictureImageTooLarge(picture, dpi) : std::string();
          });
  if (!result.ok()) {
    streams.Err() << "zebconv: " << DescribeRunResult(result.failure);
    return 1;
  }
  return 0;
}

}  // namespace zeb
