#include "viewer/board_view.h"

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
  explicit Canvas(QWidget* parent) : QWidget(parent) {}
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
    const QSizeF shown = image_.deviceIndependentSize();
    const QPointF at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.drawImage(at, image_);
  }

 private:
  QImage image_;
};

BoardView::BoardView(QWidget* parent) : QScrollArea(parent), canvas_(new Canvas(this)) {
  setWidget(canvas_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("盤面"));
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
  canvas_->resize(room.expandedTo(FitSize()));
  if (!problem_) {
    canvas_->SetImage({});
    setAccessibleDescription(QString());
    return;
  }
  canvas_->SetImage(GridImage(*problem_, room, showSolution_, devicePixelRatioF()));
}

void BoardView::SetZoom(double zoom) {
  zoom = std::clamp(zoom, kLeastZoom, kMostZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  Redraw();
  emit ZoomChanged(zoom_);
}

void BoardView::ZoomIn() { SetZoom(zoom_ * kZoomStep); }
void BoardView::ZoomOut() { SetZoom(zoom_ / kZoomStep); }
void BoardView::ZoomToFit() { SetZoom(1.0); }

void BoardView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Redraw();
}

void BoardView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QScrollArea::wheelEvent(event);
    return;
  }
  const int steps = event->angleDelta().y();
  if (steps > 0) ZoomIn();
  if (steps < 0) ZoomOut();
  event->accept();
}

std::optional<std::pair<int, int>> BoardView::CellAt(QPoint point) const {
  const QImage& image = canvas_->image();
  if (!problem_ || image.isNull() || problem_->width <= 0 || problem_->height <= 0) return std::nullopt;
  const QSizeF shown = image.deviceIndependentSize();
  const QPointF origin((canvas_->width() - shown.width()) / 2, (canvas_->height() - shown.height()) / 2);
  // The picture's border is a fixed share of a cell on each side (board_picture.cpp).
  const double across = shown.width() / (problem_->width + 0.3);
  const double down = shown.height() / (problem_->height + 0.3);
  const int column = int((point.x() - origin.x()) / across - 0.15);
  const int row = int((point.y() - origin.y()) / down - 0.15);
  if (column < 0 || row < 0 || column >= problem_->width || row >= problem_->height) return std::nullopt;
  return std::pair{column, row};
}

}  // namespace zeb::viewer
