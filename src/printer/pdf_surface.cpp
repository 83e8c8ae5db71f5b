#include "printer/pdf_surface.h"

#include <QFontMetrics>
#include <QPdfWriter>

#include <algorithm>

#include "platform/shift_jis.h"

namespace zeb {

QFont PrintFont(int dpi) {
  QFont font(kPrintFontFamily);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  int pixels = static_cast<int>(kPrintFontPoints * dpi / 72.0);
  pixels = std::max(2, pixels - pixels % 2);
  font.setPixelSize(pixels);
  return font;
}

PdfSurface::PdfSurface(QPdfWriter& writer)
    : writer_(writer), font_(PrintFont(writer.resolution())) {
  const QFontMetrics metrics(font_, &writer_);
  ascent_ = metrics.ascent();
  lineAdvance_ = metrics.lineSpacing();  // height plus leading
  // The width of a half-width column, which the placement counts in bytes; the
  // font's own average (its OS/2 table) need not be that.
  charWidth_ = metrics.horizontalAdvance(QLatin1Char('0'));
}

int PdfSurface::PageWidth() const { return writer_.width(); }
int PdfSurface::PageHeight() const { return writer_.height(); }

void PdfSurface::DrawText(int x, int y, std::string_view sjis) {
  painter_.drawText(QPoint(x, y + ascent_), QString::fromStdString(SjisToUtf8(sjis)));
}

bool PdfSurface::StartDocument(const std::string& name) {
  writer_.setTitle(QString::fromStdString(SjisToUtf8(name)));
  if (!painter_.begin(&writer_)) return false;
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  return true;
}

bool PdfSurface::NewPage() { return writer_.newPage(); }

bool PdfSurface::EndDocument() { return painter_.end(); }

void PdfSurface::AbortDocument() {
  // The document never leaves its spool file; the caller drops that.
  painter_.end();
}

}  // namespace zeb
