#include "ui/image/image_preview.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QString>

#include "dialogs/dialog_template.h"
#include "platform/shift_jis.h"
#include "preview/preview_lines.h"
#include "ui/image/image_template.h"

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

void SetPreviewFont(QWidget& dialog) {
  auto* first = DialogItemAs<QLabel>(dialog, IDC_PREVIEW_FIRST);
  if (!first) return;
  const QFont font = FittingFont(*first);
  for (int id = IDC_PREVIEW_FIRST; id <= IDC_PREVIEW_LAST; ++id) {
    if (auto* field = DialogItemAs<QLabel>(dialog, id)) {
      field->setFont(font);
      // Lines of the sample are data, never markup.
      field->setTextFormat(Qt::PlainText);
    }
  }
}

void FillPreview(QWidget& dialog, PuzzleKind kind, unsigned bits) {
  const PreviewText lines = PreviewLines(kind, bits);
  for (int k = 0; k < kPreviewLineCount; ++k) {
    if (auto* field = DialogItemAs<QLabel>(dialog, IDC_PREVIEW_FIRST + k)) {
      field->setText(QString::fromStdString(SjisToUtf8(lines[k])));
    }
  }
}

}  // namespace zeb
