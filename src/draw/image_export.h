#pragma once
// Images of the problems of a collection, one file per problem, each the same
// drawing as on a page of the drawn layout.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw/picture.h"
#include "platform/output_target.h"
#include "collection/kind_description.h"
#include "collection/run_result.h"
#include "settings/run_context.h"

namespace zeb::draw {

struct ImageExport {
  const KindDescription* kind = nullptr;  // the collection's kind
  std::string settingsPath;
  std::string collectionPath;
  std::string directory;   // created when missing
  std::string extension;   // "svg", "png"
  std::optional<int> slot;  // from 1: only this slot's problem
  bool solutions = false;   // also NAME-001-solution.EXT for every problem
};

// A picture as the bytes of an image file; nullopt when it cannot be made.
using PictureEncoder = std::function<std::optional<std::string>(const Picture&)>;
// Why a picture cannot be made an image file ("would be 30000 x 30000
// pixels, ..."), or empty; asked of every image before any is written.
using PictureCheck = std::function<std::string(const Picture&)>;

struct ImageExportResult {
  RunResult failure;                 // ok: every image was written
  std::vector<std::string> written;  // the paths, in order

  bool ok() const { return failure.ok(); }
};

// Writes DIR/NAME-001.EXT ... for the problems of the collection. Each file is
// written under a temporary name and renamed into place whole; a failure stops
// the export, and the images written before it stay. An image that `check`
// refuses, or a name that is one of the export's inputs, stops it before
// anything is made.
ImageExportResult ExportImages(const RunContext& context, const ImageExport& request,
                               const PictureEncoder& encode, const PictureCheck& check = {});

// Writes the image file `path` whole: under a name of our own beside it, then
// renamed into place, so that no reader ever sees half an image. An output
// that is no regular file (a FIFO, a device) or is read-only is refused; a
// link is written through for a typed name and replaced for a derived one
// (CheckOutputTarget). The failure, or an ok result.
RunResult WriteImageFile(FileSystem& files, const std::string& path, const std::string& bytes, OutputName name);

// "NAME-001.svg", "NAME-001-solution.svg".
std::string ImageFileName(const std::string& collectionName, int slot, bool solution,
                          const std::string& extension);

}  // namespace zeb::draw
