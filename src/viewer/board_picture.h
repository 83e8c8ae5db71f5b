#pragma once
// A problem's grid as the collection window draws it, thumbnail or board: the
// grid layout's own drawing, without the header, scaled to the room it has.

#include <QImage>
#include <QSize>

#include "collection/grid_description.h"
#include "draw/picture.h"

namespace zeb::viewer {

// The grid alone at `cell` mm a cell, a hairline of white around it. With
// `solution`, the problem's solution (its stored cells when none is known).
draw::Picture GridPicture(const GridProblem& problem, double cell, bool solution);

// The grid scaled to fit `room` (device pixels), kept square-celled.
QImage GridImage(const GridProblem& problem, QSize room, bool solution, qreal devicePixelRatio = 1);

}  // namespace zeb::viewer
