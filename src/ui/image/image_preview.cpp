#include "ui/image/image_preview.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QString>

#include "platform/shift_jis.h"

namespace zeb {
namespace {

// IPAGothic gives half-width characters exactly half the width of full-width
// ones; a proportional font would skew the ruled columns.
constexpr const char* kPreviewFontFamily = "IPAGothic";

// The widest preview line: a full-width ruled NukaNuka row of the 10-cell
// sample is 21 full-width characters.
const QString& WidestLine() {
  static const QString line(21, QChar(0xFF0B));  // ＋
  return line;
}

QFont FittingFont(const QLabel& field) {
  QFont font(kPreviewFontFamily);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  int pixels = qMax(field.height(), 6);
  font.setPixelSize(pixels);
  while (pixels > 6 && QFontMetrics(font).horizontalAdvance(WidestLine()) > field.width()) {
    font.setPixelSize(--pixels);
  }
  return font;
}

}  // namespace

void SetPreviewFont(PreviewFields fields) {
  const QFont font = FittingFont(*fields.front());
  for (QLabel* field : fields) {
    field->setFont(font);
    // Lines of the sample are data, never markup.
    field->setTextFormat(Qt::PlainText);
  }
}

void FillPreview(PreviewFields fields, const KindDescription& kind, unsigned bits) {
  const PreviewText lines = PreviewLines(kind, bits);
  for (size_t k = 0; k < fields.size(); ++k) {
    fields[k]->setText(QString::fromStdString(SjisToUtf8(lines[k])));
  }
}

}  // namespace zeb
