#pragma once
// How the controls of a resizable window built from a template follow its
// size: each keeps its template geometry at the window's minimum size and
// moves or grows by a share of what the window has gained since.

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace zeb {

// A share of the width or height gained.
enum class Share {
  kNone,
  kFirstHalf,   // half of it (rounded down): the left pane's
  kSecondHalf,  // the rest: the right pane's
  kAll,
};

struct Stretch {
  Share moveX = Share::kNone;
  Share growX = Share::kNone;
  Share moveY = Share::kNone;
  Share growY = Share::kNone;
};

class StretchLayout {
 public:
  // `minimum` is the size at which every control stands at its present geometry.
  explicit StretchLayout(QSize minimum) : minimum_(minimum) {}

  // Takes `control` with its present geometry as the one at the minimum size.
  void Add(QWidget* control, Stretch stretch);

  // Places every control for a window of `size`.
  void Apply(QSize size) const;

 private:
  struct Entry {
    QWidget* control;
    QRect base;
    Stretch stretch;
  };
  QSize minimum_;
  std::vector<Entry> entries_;
};

}  // namespace zeb
