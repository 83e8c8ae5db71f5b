#include "viewer/board_picture.h"

#include <QPainter>
#include <algorithm>

#include "draw/grid_problem.h"
#include "draw/problem_drawing.h"
#include "printer/picture_painter.h"

namespace zeb::viewer {
namespace {

// The border around the grid, in cells, so that its thick outer rule is whole.
constexpr double kBorderCells = 0.15;

}  // namespace

draw::Picture GridPicture(const GridProblem& problem, double cell, bool solution) {
  draw::Picture picture;
  const double border = kBorderCells * cell;
  picture.width = problem.width * cell + 2 * border;
  picture.height = problem.height * cell + 2 * border;
  draw::DrawGrid(picture, problem, border, border, cell, solution);
  return picture;
}

QImage GridImage(const GridProblem& problem, QSize room, bool solution, qreal devicePixelRatio) {
  const QSize pixels = room * devicePixelRatio;
  const int cellsAcross = std::max(1, problem.width), cellsDown = std::max(1, problem.height);
  const double across = cellsAcross + 2 * kBorderCells, down = cellsDown + 2 * kBorderCells;
  const double pixelsPerCell = std::max(0.5, std::min(pixels.width() / across, pixels.height() / down));
  // Drawn at the images' cell size, whose rules and type are in proportion,
  // and scaled to the room.
  const double cell = draw::GridDescriptionOf(problem).imageCellSize;
  const draw::Picture picture = GridPicture(problem, cell, solution);
  const double pixelsPerMillimetre = pixelsPerCell / cell;
  QImage image(std::max(1, int(picture.width * pixelsPerMillimetre)), std::max(1, int(picture.height * pixelsPerMillimetre)),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw::PaintPicture(painter, picture, pixelsPerMillimetre);
  }
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

}  // namespace zeb::viewer
