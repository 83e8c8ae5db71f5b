/*
 * Exports problems as image files in stages, ordered so that refusals come before the writing:
 * read the collection, pick the problems, check the output names, find solutions if asked, try
 * each drawing with the optional check, then create the directory and write. The first failure
 * ends the export and is returned in the result. WriteImageFile puts one file in place and
 * ExportImages calls it for each image in turn.
 */
#include "draw/image_export.h"

#include <cstdio>
#include <memory>

#include "draw/collection_grids.h"
#include "draw/problem_drawing.h"
#include "draw/solutions.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"
#include "platform/paths.h"

namespace zeb::draw {

// Not synced: an image is made again from its collection at any time, and a
// sync per file made an export of a hundred images take seconds.
RunResult WriteImageFile(FileSystem& files, const std::string& path, const std::string& bytes, OutputName name) {
  if (std::optional<RunResult> refused = RefusedOutput(files, path, name)) return *refused;
  std::unique_ptr<PendingFile> file;
  if (Status created = PendingFile::Create(files, path, &file, name); !created.ok())
    return FileFailure(RunOutcome::kCannotCreateOutput, path, created);
  const long size = static_cast<long>(bytes.size());
  // A short write counts as a failure too, and returning here skips the commit that would give the
  // file its final name.
  if (file->file().Write(bytes.data(), size) != size)
    return FileFailure(RunOutcome::kWriteFailed, path, file->file().error());
  if (Status committed = file->Commit(false); !committed.ok())
    return FileFailure(RunOutcome::kWriteFailed, path, committed);
  return {};
}

std::string ImageFileName(const std::string& collectionName, int slot, bool solution,
                          const std::string& extension) {
  char number[16];
  // Slots count from 0 and names from 1, so slot 6 becomes 007. Three digits are the least, not
  // the most: slot 999 becomes 1000, and no two slots share a name.
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return collectionName + "-" + number + (solution ? "-solution." : ".") + extension;
}

ImageExportResult ExportImages(const RunContext& context, const ImageExport& request,
                               const PictureEncoder& encode, const PictureCheck& check) {
  ImageExportResult result;
  CollectionGrids read =
      ReadCollectionGrids(context, *request.kind, request.settingsPath, request.collectionPath);
  if (!read.run.ok()) {
    result.failure = read.run;
    return result;
  }
  std::vector<GridProblem> problems;
  for (GridProblem& problem : read.problems) {
    // The requested slot counts from 1: a request for 5 picks the problem whose index is 4.
    if (!request.slot || problem.slot + 1 == *request.slot) problems.push_back(std::move(problem));
  }
  // Only a slot asked for by number makes an empty choice a failure; a whole collection without
  // problems goes on and writes no image.
  if (request.slot && problems.empty()) {
    result.failure = FileFailure(RunOutcome::kEmptySlot, request.collectionPath, {});
    result.failure.slot = *request.slot;
    return result;
  }
  const std::string name = CollectionName(request.collectionPath);
  struct Image {
    // An index into `problems`, so that the picture is drawn from the grid as it stands after
    // FindSolutions has run. `problems` must not be reordered or shortened from here on.
    std::size_t problem;
    bool solution;
    std::string path;
  };
  std::vector<Image> images;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    // The problem comes before its solution, which gives the order 001, 001-solution, 002 in the
    // files written and in `written`.
    for (bool solution : {false, true}) {
      if (solution && !request.solutions) break;
      images.push_back(
          {i, solution, JoinPath(request.directory, ImageFileName(name, problems[i].slot, solution, request.extension))});
      // Every name is checked before anything is made, so that a refusal changes nothing.
      if (std::optional<RunResult> clash = OutputReadByTheRun(context.files, images.back().path,
                                                              {request.collectionPath, request.settingsPath})) {
        result.failure = *clash;
        return result;
      }
    }
  }
  // Must come before the check: whether a solution is known changes the header, and with it the
  // width of the picture that the check is asked about.
  if (request.solutions) FindSolutions(problems);
  if (check) {
    for (const Image& image : images) {
      const std::string why = check(ProblemImage(problems[image.problem], name, image.solution));
      if (why.empty()) continue;
      result.failure = FileFailure(RunOutcome::kCannotMakeImage, image.path, {});
      result.failure.about = why;
      return result;
    }
  }
  if (Status created = context.files.CreateDirectories(request.directory); !created.ok()) {
    result.failure = FileFailure(RunOutcome::kCannotCreateOutput, request.directory, created);
    return result;
  }
  for (const Image& image : images) {
    // The picture is built again rather than kept from the check, so that the drawings of a whole
    // collection are not held in memory together.
    const std::optional<std::string> bytes =
        encode(ProblemImage(problems[image.problem], name, image.solution));
    if (!bytes) {
      result.failure = FileFailure(RunOutcome::kCannotMakeImage, image.path, {});
      return result;
    }
    // The names are the program's own: a link under one is replaced, never
    // written through.
    result.failure = WriteImageFile(context.files, image.path, *bytes, OutputName::kDerived);
    if (!result.ok()) return result;
    // Added only once the file is in place, so after a failure the list names just the images that
    // were finished.
    result.written.push_back(image.path);
  }
  return result;
}

}  // namespace zeb::draw
