/*
 * Turns the words of a thumbnail command into a PNG of a collection's first grid. The words become
 * a request or a usage error, the output name is compared with the input, the kind is settled, and
 * only then are the grids read and one of them painted. A step that fails reports it and returns
 * at once, so the image file is written last, when its bytes are already complete in memory.
 */
#include "ui/thumbnail_command.h"

#include <string>
#include <variant>
#include <vector>

#include "draw/collection_grids.h"
#include "draw/image_export.h"
#include "draw/problem_drawing.h"
#include "kinds/kinds.h"
#include "options/thumbnail_request.h"
#include "platform/output_target.h"
#include "printer/picture_painter.h"
#include "ui/gui_application.h"

namespace zeb {
namespace {

int Failure(CommandStreams& streams, const std::string& message) {
  streams.Err() << "zebconv: " << message;
  return 1;
}

// --kind, else the extension, else the kind whose header the file has: a file
// manager knows a collection by its contents too, whatever its name.
const KindDescription* KindOfThumbnail(FileSystem& files, const ThumbnailRequest& request,
                                       const CommandOptions& options) {
  if (const std::optional<PuzzleKind> kind = ResolveKind(options, request.collectionPath))
    return &DescriptionOf(*kind);
  // Reached only when neither the options nor the name settle the kind; the first kind in the
  // order of AllKinds that accepts the file wins.
  for (const KindDescription* kind : AllKinds()) {
    if (kind->isVersion2File(files, request.collectionPath)) return kind;
  }
  return nullptr;
}

}  // namespace

int RunThumbnailCommand(RunContext& context, CommandStreams& streams, int argc, char** argv) {
  const std::vector<std::string> words =
      ExpandShortOptions(std::vector<std::string>(argv, argv + argc), ThumbnailShortOptions());
  const ParseResult parse = ParseCommandOptions(context.files, words, ThumbnailValuedOptions());
  // An error in splitting the words and one in reading the request end in the same variant, so one
  // branch reports both.
  std::variant<ThumbnailRequest, UsageError> parsed =
      parse.error ? std::variant<ThumbnailRequest, UsageError>(*parse.error)
                  : ParseThumbnailRequest(*parse.options);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    streams.Err() << "zebconv: " << error->message;
    streams.Err() << "usage: zebconv " << kThumbnailSynopsis;
    return 2;
  }
  const ThumbnailRequest& request = std::get<ThumbnailRequest>(parsed);
  // Must come before the image is written, which would otherwise replace the collection it was
  // made from.
  if (const std::string clash =
          OutputIsAnInput(context.files, request.outputPath, {request.collectionPath});
      !clash.empty())
    return Failure(streams, clash);
  const KindDescription* kind = KindOfThumbnail(context.files, request, *parse.options);
  if (!kind) return Failure(streams, request.collectionPath + " is not a collection");
  const draw::CollectionGrids read =
      draw::ReadCurrentCollectionGrids(context.files, *kind, request.collectionPath);
  if (!read.run.ok()) return Failure(streams, DescribeRunResult(read.run));
  // Guards the front() below, which needs at least one problem.
  if (read.problems.empty()) return Failure(streams, request.collectionPath + " holds no problem");

  // Held until the function returns, so that what it owns outlives the painting with Qt.
  const std::unique_ptr<QGuiApplication> application = EnsureGuiApplication();
  const std::optional<std::string> png =
      draw::GreyPng(draw::PictureImageFitting(draw::GridPicture(read.problems.front()), request.size));
  if (!png) return Failure(streams, "cannot make the image " + request.outputPath);
  if (const RunResult written = draw::WriteImageFile(context.files, request.outputPath, *png, OutputName::kTyped);
      !written.ok())
    return Failure(streams, DescribeRunResult(written));
  return 0;
}

}  // namespace zeb
