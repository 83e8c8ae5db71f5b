#pragma once
// The options of the image export (export --to svg|png), checked alike by the
// command line and by the window program that paints the PNG images.

#include <optional>
#include <string>
#include <vector>

#include "options/command_options.h"
#include "draw/image_export.h"

namespace zeb {

inline constexpr const char* kImageExportSynopsis =
    "export --to svg|png [--kind K] [--settings FILE] [--slot N] [--solutions] [--dpi N]\n"
    "                COLLECTION DIR";

inline constexpr int kDefaultImageDpi = 150;

struct ImageExportChoice {
  draw::ImageExport request;
  int dpi = kDefaultImageDpi;
};

// The image formats that --to names.
bool IsImageTarget(const std::string& name);

std::vector<std::string> ImageExportValuedOptions();  // to, slot, dpi
std::vector<std::string> ImageExportFlagOptions();    // solutions

// The request, or a usage error.
std::optional<UsageError> ParseImageExport(const CommandOptions& options, ImageExportChoice& choice);

}  // namespace zeb
