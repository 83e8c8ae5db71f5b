#pragma once
// BoardView: one problem drawn large, fit to the room it has and zoomed with
// Ctrl+wheel or the window's zoom commands. It shows; the editor (BoardEditor)
// takes its presses on cells and has it draw the cursor and marked cells.

#include <QScrollArea>
#include <optional>
#include <vector>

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
  // Whether a step in (out) would change the zoom: false at its limit.
  bool canZoomIn() const;
  bool canZoomOut() const;

  // The cell (column, row) under `point` of the board, in its coordinates.
  std::optional<std::pair<int, int>> CellAt(QPoint point) const;

  // While editing: the cell of the cursor (row after row, -1 for none) and
  // the cells the verdict points at, drawn over the problem.
  void SetEditMarks(int cursor, std::vector<int> marked);
  int cursorCell() const { return cursor_; }
  // Where `cell` lies on the drawn board (the widget()'s coordinates).
  QRectF CellRect(int cell) const;
  const std::vector<int>& markedCells() const { return marked_; }

 signals:
  // The zoom is now `zoom` (the window shows it and the commands' state).
  void ZoomChanged(double zoom);
  // A press on a cell of the board.
  void CellPressed(int column, int row);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SetZoom(double zoom);
  void Redraw();
  // Where the cells of the drawn grid lie on the canvas.
  struct CellGeometry {
    QPointF origin;  // the picture's corner
    double across;   // a cell's width
    double down;     // and height
  };
  CellGeometry Geometry() const;
  QSize FitSize() const;

  class Canvas;
  Canvas* canvas_;
  std::optional<GridProblem> problem_;
  bool showSolution_ = false;
  double zoom_ = 1.0;
  int cursor_ = -1;
  std::vector<int> marked_;
};

}  // namespace zeb::viewer
