#pragma once
// A picture as an SVG document, in millimetres, for any SVG viewer.

#include <string>

#include "draw/picture.h"

namespace zeb::draw {

// The whole document, on a white ground.
std::string PictureToSvg(const Picture& picture);

}  // namespace zeb::draw
