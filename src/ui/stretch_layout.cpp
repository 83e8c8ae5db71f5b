/*
 * Places a window's controls from recorded base rectangles: Add notes where a control stands, and
 * Apply works out each rectangle afresh from that base, so rounding never builds up over repeated
 * resizes.
 */
#include "ui/stretch_layout.h"

#include <QWidget>
#include <algorithm>

namespace zeb {
namespace {

int Part(Share share, int gained) {
  switch (share) {
    case Share::kNone:
      return 0;
    case Share::kFirstHalf:
      return gained / 2;
    case Share::kSecondHalf:
      // The remainder, so both halves add up to the gain: of 7, the first gets 3 and this one 4.
      return gained - gained / 2;
    case Share::kAll:
      return gained;
  }
  return 0;
}

}  // namespace

void StretchLayout::Add(QWidget* control, Stretch stretch) {
  entries_.push_back({control, control->geometry(), stretch});
}

void StretchLayout::Apply(QSize size) const {
  // A window below the minimum counts as no gain.
  const int dx = std::max(0, size.width() - minimum_.width());
  const int dy = std::max(0, size.height() - minimum_.height());
  for (const Entry& entry : entries_) {
    const Stretch& s = entry.stretch;
    entry.control->setGeometry(entry.base.x() + Part(s.moveX, dx), entry.base.y() + Part(s.moveY, dy),
                               entry.base.width() + Part(s.growX, dx),
                               entry.base.height() + Part(s.growY, dy));
  }
}

}  // namespace zeb
