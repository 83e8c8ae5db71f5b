#include "printer/picture_painter.h"

#include <cstring>

#include <QBuffer>
#include <QColorSpace>
#include <QFont>
#include <QPen>
#include <QStaticText>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace zeb::draw {
namespace {

QColor GreyColour(int grey) { return QColor(grey, grey, grey); }

// Fonts and laid-out texts by pixel size and weight: a page sets thousands of
// labels, mostly the same few digits in the same few sizes, and laying each out
// anew would cost more than drawing it.
class TextCache {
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

  const QStaticText& Text(const QFont& font, int pixels, bool bold, const std::string& utf8) {
    auto [it, inserted] = texts_.try_emplace({pixels, bold, utf8});
    if (inserted) {
      it->second.setText(QString::fromUtf8(utf8));
      it->second.setTextFormat(Qt::PlainText);
      it->second.setPerformanceHint(QStaticText::AggressiveCaching);
      it->second.prepare(QTransform(), font);
    }
    return it->second;
  }

 private:
  std::map<std::pair<int, bool>, QFont> fonts_;
  std::map<std::tuple<int, bool, std::string>, QStaticText> texts_;
};

}  // namespace

void PaintPicture(QPainter& painter, const Picture& picture, double k) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  for (const FilledBox& box : picture.boxes)
    painter.fillRect(QRectF(box.x * k, box.y * k, box.w * k, box.h * k), GreyColour(box.grey));
  for (size_t i = 0; i < picture.lines.size(); ++i) {
    const Line& line = picture.lines[i];
    if (i == 0 || line.width != picture.lines[i - 1].width || line.grey != picture.lines[i - 1].grey)
      painter.setPen(QPen(GreyColour(line.grey), line.width * k, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QLineF(line.x1 * k, line.y1 * k, line.x2 * k, line.y2 * k));
  }
  painter.setPen(Qt::NoPen);
  for (size_t i = 0; i < picture.dots.size(); ++i) {
    const Dot& dot = picture.dots[i];
    if (i == 0 || dot.grey != picture.dots[i - 1].grey) painter.setBrush(GreyColour(dot.grey));
    painter.drawEllipse(QPointF(dot.cx * k, dot.cy * k), dot.radius * k, dot.radius * k);
  }
  painter.setBrush(Qt::NoBrush);
  TextCache cache;
  // Every change of pen or font is a change of state in the PDF: made only
  // where the label differs from the one before.
  int grey = -1;
  const QFont* current = nullptr;
  for (const Label& label : picture.labels) {
    if (label.grey != grey) {
      grey = label.grey;
      painter.setPen(GreyColour(grey));
    }
    const int pixels = static_cast<int>(std::lround(label.size * k));
    const QFont& font = cache.Font(pixels, label.bold);
    if (&font != current) {
      current = &font;
      painter.setFont(font);
    }
    const QStaticText& text = cache.Text(font, pixels, label.bold, label.utf8);
    // Set in its box as the alignment says, centred vertically.
    const QSizeF size = text.size();
    double x = label.x * k;
    if (label.align == TextAlign::kCentre) x += (label.w * k - size.width()) / 2;
    if (label.align == TextAlign::kRight) x += label.w * k - size.width();
    const double y = label.y * k + (label.h * k - size.height()) / 2;
    painter.drawStaticText(QPointF(x, y), text);
  }
  painter.restore();
}

namespace {

// Qt's grey for each grey level (red = green = blue), asked of its own
// conversion once: a pixel's grey depends on that pixel alone.
const std::array<uchar, 256>& QtGreyOfLevels() {
  static const std::array<uchar, 256> greys = [] {
    QImage levels(256, 1, QImage::Format_RGB32);
    for (int level = 0; level < 256; ++level) levels.setPixel(level, 0, qRgb(level, level, level));
    const QImage grey = levels.convertToFormat(QImage::Format_Grayscale8);
    std::array<uchar, 256> table{};
    std::copy_n(grey.constScanLine(0), 256, table.begin());
    return table;
  }();
  return greys;
}

// The grey bytes of `width` pixels of an RGB32 row, by the table; false (and
// `to` unfinished) at the first pixel that is no grey level.
bool GreyRowOfLevels(const uchar* from, uchar* to, int width) {
  const std::array<uchar, 256>& greys = QtGreyOfLevels();
  const auto* pixels = reinterpret_cast<const QRgb*>(from);
  for (int x = 0; x < width; ++x) {
    const QRgb pixel = pixels[x];
    const unsigned blue = pixel & 0xFF;
    if (((pixel >> 8) & 0xFF) != blue || ((pixel >> 16) & 0xFF) != blue) return false;
    to[x] = greys[blue];
  }
  return true;
}

}  // namespace

QImage GreyImage(const QImage& image) {
  if (image.format() != QImage::Format_RGB32 || image.colorSpace().isValid())
    return image.convertToFormat(QImage::Format_Grayscale8);
  QImage grey(image.size(), QImage::Format_Grayscale8);
  if (grey.isNull()) return {};
  for (int y = 0; y < image.height(); ++y)
    if (!GreyRowOfLevels(image.constScanLine(y), grey.scanLine(y), image.width()))
      return image.convertToFormat(QImage::Format_Grayscale8);  // a colour: Qt's way
  // What the conversion carries over besides the pixels.
  grey.setDotsPerMeterX(image.dotsPerMeterX());
  grey.setDotsPerMeterY(image.dotsPerMeterY());
  grey.setOffset(image.offset());
  grey.setDevicePixelRatio(image.devicePixelRatio());
  for (const QString& key : image.textKeys()) grey.setText(key, image.text(key));
  return grey;
}

QSize PictureImageSize(const Picture& picture, int dpi) {
  const double k = dpi / 25.4;
  return {std::max(1, static_cast<int>(std::ceil(picture.width * k))),
          std::max(1, static_cast<int>(std::ceil(picture.height * k)))};
}

std::string PictureImageTooLarge(const Picture& picture, int dpi) {
  const QSize size = PictureImageSize(picture, dpi);
  if (static_cast<long long>(size.width()) * size.height() <= kMostImagePixels) return {};
  int most = dpi;
  while (most > 1) {
    const QSize smaller = PictureImageSize(picture, --most);
    if (static_cast<long long>(smaller.width()) * smaller.height() <= kMostImagePixels) break;
  }
  return "would be " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
         " pixels, more than " + std::to_string(kMostImagePixels / 1'000'000) + " million; at most " +
         std::to_string(most) + " dpi for it";
}

QImage PictureImage(const Picture& picture, int dpi) {
  if (!PictureImageTooLarge(picture, dpi).empty()) return {};
  const double k = dpi / 25.4;
  const QSize size = PictureImageSize(picture, dpi);
  QImage image(size, QImage::Format_Grayscale8);
  if (image.isNull()) return {};
  image.setDotsPerMeterX(static_cast<int>(std::lround(k * 1000)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(k * 1000)));
  // Each band is the whole picture shifted by whole pixels. The painter
  // clips what crosses the edge of its device, and shapes cut there come out
  // a shade apart from uncut ones; so each band is painted with a margin
  // above and below, and only its middle is kept.
  constexpr int kBandRows = 256;
  constexpr int kMargin = 32;
  QImage band(size.width(), std::min(kBandRows, size.height()) + 2 * kMargin, QImage::Format_RGB32);
  for (int top = 0; top < size.height(); top += kBandRows) {
    band.fill(Qt::white);
    QPainter painter(&band);
    painter.translate(0, kMargin - top);
    PaintPicture(painter, picture, k);
    painter.end();
    const QImage grey = GreyImage(band);
    const int rows = std::min(kBandRows, size.height() - top);
    for (int row = 0; row < rows; ++row)
      std::memcpy(image.scanLine(top + row), grey.constScanLine(kMargin + row),
                  static_cast<std::size_t>(size.width()));
  }
  return image;
}

QImage PictureImageFitting(const Picture& picture, int size) {
  const double longer = std::max(picture.width, picture.height);
  const double k = longer > 0 ? size / longer : 1;
  // The longer side exactly `size`; the shorter one rounded, never above it.
  const auto side = [&](double mm) {
    return std::max(1, mm == longer ? size : std::min(size, static_cast<int>(std::lround(mm * k))));
  };
  // A thumbnail is small: painted whole, not in bands.
  QImage image(side(picture.width), side(picture.height), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPicture(painter, picture, k);
  painter.end();
  return image;
}

std::optional<std::string> GreyPng(const QImage& image) {
  if (image.isNull()) return std::nullopt;
  // The drawing has no colour: one grey channel makes the file a quarter as
  // large and quicker to compress.
  const QImage grey = GreyImage(image);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!grey.save(&buffer, "PNG")) return std::nullopt;
  return bytes.toStdString();
}

}  // namespace zeb::draw
