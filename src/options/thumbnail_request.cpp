/*
 * Turns the parsed words of a thumbnail command into a ThumbnailRequest, or into a UsageError for
 * the first rule they break.
 */
#include "options/thumbnail_request.h"

#include <charconv>

namespace zeb {

std::vector<std::string> ThumbnailValuedOptions() { return {"size"}; }

std::vector<std::pair<std::string, std::string>> ThumbnailShortOptions() { return {{"-s", "size"}}; }

std::variant<ThumbnailRequest, UsageError> ParseThumbnailRequest(const CommandOptions& options) {
  if (options.positional.size() != 2) return UsageError{"needs a collection file and an output file"};
  if (!options.sets.empty() || options.settingsPath)
    return UsageError{"a thumbnail takes no output options"};
  ThumbnailRequest request;
  request.kind = options.kind;
  request.collectionPath = options.positional[0];
  request.outputPath = options.positional[1];
  if (const std::optional<std::string> size = options.Value("size")) {
    int value = 0;
    const auto [end, error] = std::from_chars(size->data(), size->data() + size->size(), value);
    // from_chars stops at the first character that is no part of the number, so "128px" leaves
    // `end` short of the text's end and is refused. "0" and "1025" fail the range, and a number
    // too large for int sets `error`.
    if (error != std::errc() || end != size->data() + size->size() || value < 1 ||
        value > kLargestThumbnailSize)
      return UsageError{"-s is a size in pixels from 1 to " + std::to_string(kLargestThumbnailSize) +
                        ", not '" + *size + "'"};
    request.size = value;
  }
  return request;
}

}  // namespace zeb
