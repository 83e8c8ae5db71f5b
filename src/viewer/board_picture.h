#pragma once
// A problem's grid as the collection window draws it, thumbnail or board: the
// grid picture of the drawn layout, scaled to the room it has.

#include <QImage>
#include <QSize>

#include "collection/grid_description.h"

namespace zeb::viewer {

// The grid scaled to fit `room` (device independent pixels), square-celled.
// With `solution`, the problem's solution (its stored cells when none is
// known).
QImage GridImage(const GridProblem& problem, QSize room, bool solution, qreal devicePixelRatio = 1);

}  // namespace zeb::viewer
