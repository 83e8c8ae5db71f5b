#pragma once
// BoardView: one problem drawn large, fit to the room it has and zoomed with
// Ctrl+wheel or the window's zoom commands. It only shows; an editor can grow
// from it, since it knows the cell under a point.

#include <QScrollArea>
#include <optional>

#include "collection/grid_description.h"

namespace zeb::viewer {

class BoardView : public QScrollArea {
  Q_OBJECT

 public:
  explicit BoardView(QWidget* parent = nullptr);

  // The problem to show, or none (an empty slot). With a solution, its cells
  // are drawn as the solution pages draw them.
  void ShowProblem(std::optional<GridProblem> problem);
  const std::optional<GridProblem>& problem() const { return problem_; }
  void SetShowSolution(bool show);
  bool showsSolution() const { return showSolution_; }

  // 1 fits the problem to the view; each step in or out is a factor of 1.25.
  double zoom() const { return zoom_; }
  void ZoomIn();
  void ZoomOut();
  void ZoomToFit();

  // The cell (column, row) under `point` of the board, in its coordinates.
  std::optional<std::pair<int, int>> CellAt(QPoint point) const;

 signals:
  void ZoomChanged(double zoom);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SetZoom(double zoom);
  void Redraw();
  QSize FitSize() const;

  class Canvas;
  Canvas* canvas_;
  std::optional<GridProblem> problem_;
  bool showSolution_ = false;
  double zoom_ = 1.0;
};

}  // namespace zeb::viewer
