#include "draw/image_export.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "draw/collection_grids.h"
#include "draw/problem_drawing.h"
#include "draw/solutions.h"
#include "platform/file_operations.h"
#include "platform/output_target.h"

namespace zeb::draw {
namespace {

// Writes `bytes` under a name of our own beside `path` and renames them into
// place, so that no reader ever sees half an image. (Not synced: an image is
// made again from its collection at any time, and a sync per file made an
// export of a hundred images take seconds.) The cause of a failure, or empty.
std::string WriteWhole(FileSystem& files, const std::string& path, const std::string& bytes) {
  if (const OutputRefusal refusal = CheckOutputTarget(files, path); refusal != OutputRefusal::kNone)
    return DescribeOutputRefusal(refusal, path);
  std::unique_ptr<PendingFile> file;
  if (Status created = PendingFile::Create(files, path, &file); !created.ok())
    return "cannot create " + path + ": " + created.message();
  const long size = static_cast<long>(bytes.size());
  if (file->file().Write(bytes.data(), size) != size)
    return "cannot write " + path + ": " + file->file().error().message();
  if (Status committed = file->Commit(false); !committed.ok())
    return "cannot write " + path + ": " + committed.message();
  return {};
}

}  // namespace

std::string ImageFileName(const std::string& collectionName, int slot, bool solution,
                          const std::string& extension) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return collectionName + "-" + number + (solution ? "-solution." : ".") + extension;
}

ImageExportResult ExportImages(const RunContext& context, const ImageExport& request,
                               const PictureEncoder& encode) {
  ImageExportResult result;
  CollectionGrids read =
      ReadCollectionGrids(context, *request.kind, request.settingsPath, request.collectionPath);
  if (!read.run.ok()) {
    result.error = DescribeRunResult(read.run);
    return result;
  }
  std::vector<GridProblem> problems;
  for (GridProblem& problem : read.problems) {
    if (!request.slot || problem.slot + 1 == *request.slot) problems.push_back(std::move(problem));
  }
  if (request.slot && problems.empty()) {
    result.error = "slot " + std::to_string(*request.slot) + " of " + request.collectionPath +
                   " holds no problem";
    return result;
  }
  std::error_code error;
  std::filesystem::create_directories(request.directory, error);
  if (error) {
    result.error = "cannot create " + request.directory + ": " + error.message();
    return result;
  }
  if (request.solutions) FindSolutions(problems);
  const std::string name = CollectionName(request.collectionPath);
  for (const GridProblem& problem : problems) {
    for (bool solution : {false, true}) {
      if (solution && !request.solutions) break;
      const std::string path =
          (std::filesystem::path(request.directory) /
           ImageFileName(name, problem.slot, solution, request.extension))
              .string();
      const std::optional<std::string> bytes = encode(ProblemImage(problem, name, solution));
      if (!bytes) {
        result.error = "cannot make the image " + path;
        return result;
      }
      result.error = WriteWhole(context.files, path, *bytes);
      if (!result.error.empty()) return result;
      result.written.push_back(path);
    }
  }
  return result;
}

}  // namespace zeb::draw
