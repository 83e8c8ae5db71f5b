/*
 * Shows one grid problem in a scroll area and turns positions on it into cells and back. The
 * problem, the solution flag, the zoom and the viewport size all feed Redraw, which sizes the
 * canvas and has a new image made; painting then reuses that image. Edit marks are painted over
 * the image, so moving the cursor costs a repaint and no new picture. Hit testing and mark drawing
 * share Geometry, which measures the image now on the canvas, so both follow the zoom without
 * extra state.
 */
#include "viewer/board_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>

#include "viewer/board_picture.h"

namespace zeb::viewer {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.25;
constexpr double kMostZoom = 16.0;

}  // namespace

// The drawn board: an image of the grid, made again only when the problem,
// the solution shown or the size changes.
class BoardView::Canvas : public QWidget {
 public:
  explicit Canvas(BoardView* board) : QWidget(board), board_(board) {}
  void SetImage(QImage image) {
    image_ = std::move(image);
    update();
  }
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (image_.isNull()) return;
    // Measured in logical pixels: an image 800 pixels wide with a device pixel ratio of 2 takes
    // 400 here, matching width() and height().
    const QSizeF shown = image_.deviceIndependentSize();
    const QPointF at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.drawImage(at, image_);
    PaintMarks(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // A press on the border or beside the grid gives no cell and no signal.
    if (const auto cell = board_->CellAt(event->position().toPoint())) emit board_->CellPressed(cell->first, cell->second);
    QWidget::mousePressEvent(event);
  }

 private:
  // The marked cells filled lightly, the cursor framed.
  void PaintMarks(QPainter& painter) {
    const auto& problem = board_->problem_;
    if (!problem || problem->width <= 0) return;
    for (int cell : board_->marked_) painter.fillRect(board_->CellRect(cell), QColor(255, 140, 0, 90));
    if (board_->cursor_ >= 0) {
      painter.setPen(QPen(palette().highlight().color(), 3));
      painter.setBrush(Qt::NoBrush);
      // The 3-wide pen reaches 1.5 to each side of its line, so the inset of 2 keeps the frame
      // inside the cell.
      painter.drawRect(board_->CellRect(board_->cursor_).adjusted(2, 2, -2, -2));
    }
  }

  BoardView* board_;
  QImage image_;
};

BoardView::BoardView(QWidget* parent) : QScrollArea(parent), canvas_(new Canvas(this)) {
  setWidget(canvas_);
  // Redraw sets the canvas size itself; a resizable widget would be stretched to the viewport and
  // defeat the zoom.
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QCoreApplication::translate("BoardView", "盤面"));
}

void BoardView::ShowProblem(std::optional<GridProblem> problem) {
  problem_ = std::move(problem);
  Redraw();
}

void BoardView::SetShowSolution(bool show) {
  if (show == showSolution_) return;
  showSolution_ = show;
  Redraw();
}

QSize BoardView::FitSize() const { return viewport()->size().expandedTo(QSize(16, 16)); }

void BoardView::Redraw() {
  const QSize room = FitSize() * zoom_;
  // The canvas is at least as large as the view. In a 400×300 view, zoom 0.5 gives a 200×150 room
  // centred on a 400×300 canvas, and zoom 2 an 800×600 canvas that scrolls.
  canvas_->resize(room.expandedTo(FitSize()));
  if (!problem_) {
    canvas_->SetImage({});
    setAccessibleDescription(QString());
    return;
  }
  canvas_->SetImage(GridImage(*problem_, room, showSolution_, devicePixelRatioF()));
}

void BoardView::SetZoom(double zoom) {
  // Clamping lands exactly on a limit, which canZoomIn and canZoomOut rely on when they compare.
  // From 1, twelve steps in give about 14.55 and the thirteenth, about 18.19, becomes 16.
  zoom = std::clamp(zoom, kLeastZoom, kMostZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  Redraw();
  emit ZoomChanged(zoom_);
}

void BoardView::ZoomIn() { SetZoom(zoom_ * kZoomStep); }
void BoardView::ZoomOut() { SetZoom(zoom_ / kZoomStep); }
void BoardView::ZoomToFit() { SetZoom(1.0); }
bool BoardView::canZoomIn() const { return zoom_ < kMostZoom; }
bool BoardView::canZoomOut() const { return zoom_ > kLeastZoom; }

void BoardView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Redraw();
}

void BoardView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QScrollArea::wheelEvent(event);
    return;
  }
  // Only the sign counts: one event is one zoom step however far the wheel turned, and a purely
  // horizontal turn changes nothing.
  const int steps = event->angleDelta().y();
  if (steps > 0) ZoomIn();
  if (steps < 0) ZoomOut();
  event->accept();
}

// The picture's border is a fixed share of a cell on each side (board_picture.cpp).
constexpr double kBorderCells = 0.15;

// Needs a problem in problem_; CellAt and CellRect check that first.
BoardView::CellGeometry BoardView::Geometry() const {
  const QSizeF shown = canvas_->image().deviceIndependentSize();
  return {QPointF((canvas_->width() - shown.width()) / 2, (canvas_->height() - shown.height()) / 2),
          shown.width() / (problem_->width + 2 * kBorderCells), shown.height() / (problem_->height + 2 * kBorderCells)};
}

std::optional<std::pair<int, int>> BoardView::CellAt(QPoint point) const {
  if (!problem_ || canvas_->image().isNull() || problem_->width <= 0 || problem_->height <= 0) return std::nullopt;
  const CellGeometry g = Geometry();
  // With 10 columns and an image 206 wide at the canvas's left edge, a cell is 206 / 10.3 = 20
  // wide, so x = 45 gives 2.25 - 0.15 = 2.1, column 2.
  const double x = (point.x() - g.origin.x()) / g.across - kBorderCells;
  const double y = (point.y() - g.origin.y()) / g.down - kBorderCells;
  // Tested before the conversion, since int() cuts toward zero and would turn -0.1 in the border
  // into column 0.
  if (x < 0 || y < 0) return std::nullopt;
  const int column = int(x), row = int(y);
  if (column >= problem_->width || row >= problem_->height) return std::nullopt;
  return std::pair{column, row};
}

QRectF BoardView::CellRect(int cell) const {
  if (!problem_ || canvas_->image().isNull() || problem_->width <= 0) return {};
  const CellGeometry g = Geometry();
  // Cells are numbered row after row: at width 10, cell 23 is column 3 of row 2.
  const int column = cell % problem_->width, row = cell / problem_->width;
  return QRectF(g.origin.x() + (column + kBorderCells) * g.across, g.origin.y() + (row + kBorderCells) * g.down,
                g.across, g.down);
}

void BoardView::SetEditMarks(int cursor, std::vector<int> marked) {
  if (cursor == cursor_ && marked == marked_) return;
  cursor_ = cursor;
  marked_ = std::move(marked);
  canvas_->update();
}

}  // namespace zeb::viewer
