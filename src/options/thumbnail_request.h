#pragma once
// The words of the thumbnail command, which file managers run through the
// desktop's thumbnailer entry: "thumbnail -s SIZE INPUT OUTPUT". The command
// line checks them and the window program, which paints, reads them again with
// the same parser.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "collection/puzzle_kind.h"
#include "options/command_options.h"

namespace zeb {

inline constexpr const char* kThumbnailSynopsis = "thumbnail [-s SIZE] [--kind K] COLLECTION OUTPUT.png";

// The size of a thumbnail without -s, and the largest one: the desktop's
// "normal" and "xx-large" thumbnails.
inline constexpr int kDefaultThumbnailSize = 128;
inline constexpr int kLargestThumbnailSize = 1024;

struct ThumbnailRequest {
  int size = kDefaultThumbnailSize;  // pixels of the longer side
  std::optional<PuzzleKind> kind;    // --kind; else the extension, else the header
  std::string collectionPath;
  std::string outputPath;
};

std::vector<std::string> ThumbnailValuedOptions();  // size
// -s is --size, as the thumbnailer entries of the desktop spell it.
std::vector<std::pair<std::string, std::string>> ThumbnailShortOptions();

// The request, or the usage error of a size that is no whole number from 1 to
// kLargestThumbnailSize, of --set or --settings (a thumbnail has no options),
// or of other than two file names.
std::variant<ThumbnailRequest, UsageError> ParseThumbnailRequest(const CommandOptions& options);

}  // namespace zeb
