#pragma once
// The export targets svg and png: an image of each problem, drawn as the grid
// layout prints it.

#include "cli/export_targets.h"

namespace zeb {

// Writes the SVG images here, without Qt.
int ExportSvgImages(const ExportRequest& request);

// Hands the request to the window program, whose Qt painter makes the PNG
// images.
int ExportPngImages(const ExportRequest& request);

}  // namespace zeb
