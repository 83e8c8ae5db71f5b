#include "viewer/board_picture.h"

#include <algorithm>

#include "draw/problem_drawing.h"
#include "printer/picture_painter.h"

namespace zeb::viewer {

QImage GridImage(const GridProblem& problem, QSize room, bool solution, qreal devicePixelRatio) {
  const draw::Picture picture = draw::GridPicture(problem, solution);
  if (picture.width <= 0 || picture.height <= 0) return {};
  const QSize pixels = room * devicePixelRatio;
  // The longer side as long as the room lets the whole grid be.
  const double longer = std::max(picture.width, picture.height);
  const double fits = std::min(pixels.width() * longer / picture.width, pixels.height() * longer / picture.height);
  QImage image = draw::PictureImageFitting(picture, std::max(8, static_cast<int>(fits)));
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

}  // namespace zeb::viewer
