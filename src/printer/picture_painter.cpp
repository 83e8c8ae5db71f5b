#include "printer/picture_painter.h"

#include <QFont>
#include <QPen>
#include <cmath>
#include <map>
#include <utility>

namespace zeb::draw {
namespace {

QColor GreyColour(int grey) { return QColor(grey, grey, grey); }

// Fonts by pixel size and weight: a page sets thousands of labels in a few.
class FontCache {
 public:
  const QFont& Font(int pixels, bool bold) {
    auto [it, inserted] = fonts_.try_emplace({pixels, bold});
    if (inserted) {
      QFont font(QString::fromLatin1(kLabelFontFamily));
      font.setPixelSize(std::max(1, pixels));
      font.setBold(bold);
      font.setHintingPreference(QFont::PreferNoHinting);
      it->second = font;
    }
    return it->second;
  }

 private:
  std::map<std::pair<int, bool>, QFont> fonts_;
};

Qt::Alignment Alignment(TextAlign align) {
  switch (align) {
    case TextAlign::kLeft: return Qt::AlignLeft | Qt::AlignVCenter;
    case TextAlign::kRight: return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::kCentre: break;
  }
  return Qt::AlignCenter;
}

}  // namespace

void PaintPicture(QPainter& painter, const Picture& picture, double k) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  for (const FilledBox& box : picture.boxes)
    painter.fillRect(QRectF(box.x * k, box.y * k, box.w * k, box.h * k), GreyColour(box.grey));
  for (const Line& line : picture.lines) {
    painter.setPen(QPen(GreyColour(line.grey), line.width * k, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QLineF(line.x1 * k, line.y1 * k, line.x2 * k, line.y2 * k));
  }
  painter.setPen(Qt::NoPen);
  for (const Dot& dot : picture.dots) {
    painter.setBrush(GreyColour(dot.grey));
    painter.drawEllipse(QPointF(dot.cx * k, dot.cy * k), dot.radius * k, dot.radius * k);
  }
  painter.setBrush(Qt::NoBrush);
  FontCache fonts;
  for (const Label& label : picture.labels) {
    painter.setPen(GreyColour(label.grey));
    painter.setFont(fonts.Font(static_cast<int>(std::lround(label.size * k)), label.bold));
    painter.drawText(QRectF(label.x * k, label.y * k, label.w * k, label.h * k),
                     Alignment(label.align) | Qt::TextDontClip, QString::fromUtf8(label.utf8));
  }
  painter.restore();
}

QImage PictureImage(const Picture& picture, int dpi) {
  const double k = dpi / 25.4;
  QImage image(std::max(1, static_cast<int>(std::ceil(picture.width * k))),
               std::max(1, static_cast<int>(std::ceil(picture.height * k))), QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(k * 1000)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(k * 1000)));
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPicture(painter, picture, k);
  painter.end();
  return image;
}

}  // namespace zeb::draw
