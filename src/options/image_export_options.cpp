/*
 * Checks the options of an image export and fills in the request from them. The words must already
 * have been parsed with the option names listed here, since the values are looked up by those
 * names. The kind is settled before the slot because it decides how many slots there are. `choice`
 * is filled along the way, so after an error it may be partly set.
 */
#include "options/image_export_options.h"

#include <charconv>

#include "kinds/kinds.h"

namespace zeb {
namespace {

// Both bounds are themselves allowed values for --dpi.
constexpr int kLowestDpi = 30;
constexpr int kHighestDpi = 1200;

std::optional<int> NumberIn(const std::string& text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text and lie in the range, both ends included. Empty text,
  // "12a" and a number too large for an int all give nothing.
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

}  // namespace

bool IsImageTarget(const std::string& name) { return name == "svg" || name == "png"; }

// Names without dashes, as ParseCommandOptions expects them. A name missing here would be refused
// as unknown before ParseImageExport could read it.
std::vector<std::string> ImageExportValuedOptions() { return {"to", "slot", "dpi"}; }
std::vector<std::string> ImageExportFlagOptions() { return {"solutions"}; }

std::optional<UsageError> ParseImageExport(FileSystem& files, const CommandOptions& options,
                                           ImageExportChoice& choice) {
  if (options.positional.size() != 2) return UsageError{"needs a collection file and a directory"};
  // Refused instead of ignored, so that a user does not believe a setting was applied.
  if (!options.sets.empty()) return UsageError{"--set has no effect on images"};
  draw::ImageExport& request = choice.request;
  request.collectionPath = options.positional[0];
  request.directory = options.positional[1];
  const std::optional<PuzzleKind> kind = ResolveKind(options, request.collectionPath);
  if (!kind) return CannotTellKind(request.collectionPath);
  request.kind = &DescriptionOf(*kind);
  const int slots = DescriptionOf(*kind).slotCount;
  // A missing --to and an empty one both become empty text and share one message.
  request.extension = options.Value("to").value_or("");
  const std::optional<std::string> slotText = options.Value("slot");
  const std::optional<std::string> dpiText = options.Value("dpi");
  if (request.extension.empty()) return UsageError{"needs --to svg or --to png"};
  if (!IsImageTarget(request.extension))
    return UsageError{"--to must be svg or png here, not '" + request.extension + "'"};
  if (slotText) {
    // The slot is kept as the user counts it, from 1. Without --slot, the field stays as the
    // caller left it.
    request.slot = NumberIn(*slotText, 1, slots);
    if (!request.slot)
      return UsageError{"--slot must be a number from 1 to " + std::to_string(slots) + ", not '" +
                        *slotText + "'"};
  }
  if (dpiText) {
    // Tested before the number is read, so --dpi with svg gets this message even when its value is
    // also wrong.
    if (request.extension != "png") return UsageError{"--dpi is for --to png"};
    const std::optional<int> dpi = NumberIn(*dpiText, kLowestDpi, kHighestDpi);
    if (!dpi)
      return UsageError{"--dpi must be a number from " + std::to_string(kLowestDpi) + " to " +
                        std::to_string(kHighestDpi) + ", not '" + *dpiText + "'"};
    choice.dpi = *dpi;
  }
  request.solutions = options.HasFlag("solutions");
  request.settingsPath = ResolveSettingsPath(files, options);
  return std::nullopt;
}

}  // namespace zeb
