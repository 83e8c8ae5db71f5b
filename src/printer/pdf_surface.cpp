#include "printer/pdf_surface.h"

#include <QFontMetrics>
#include <QPdfWriter>

#include <algorithm>

#include "platform/shift_jis.h"

namespace zeb {

QFont PrintFontOfPixels(int pixels) {
  QFont font(kPrintFontFamily);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPixelSize(std::max(2, pixels - pixels % 2));
  return font;
}

QFont PrintFont(int dpi) { return PrintFontOfPixels(static_cast<int>(kPrintFontPoints * dpi / 72.0)); }

PdfSurface::PdfSurface(QPagedPaintDevice& device)
    : writer_(device), font_(PrintFont(device.logicalDpiY())), firstPixelSize_(font_.pixelSize()) {
  TakeMetrics();
}

bool PdfSurface::ScaleText(double factor) {
  font_ = PrintFontOfPixels(static_cast<int>(firstPixelSize_ * factor));
  TakeMetrics();
  if (painter_.isActive()) painter_.setFont(font_);
  return true;
}

void PdfSurface::TakeMetrics() {
  const QFontMetrics metrics(font_, &writer_);
  ascent_ = metrics.ascent();
  lineAdvance_ = metrics.lineSpacing();  // height plus leading
  // The width of a half-width column, which the placement counts in bytes; the
  // font's own average (its OS/2 table) need not be that.
  charWidth_ = metrics.horizontalAdvance(QLatin1Char('0'));
}

int PdfSurface::resolution() const { return writer_.logicalDpiY(); }

int PdfSurface::PageWidth() const { return writer_.width(); }
int PdfSurface::PageHeight() const { return writer_.height(); }

void PdfSurface::DrawText(int x, int y, std::string_view sjis) {
  painter_.drawText(QPoint(x, y + ascent_), QString::fromStdString(SjisToUtf8(sjis)));
}

bool PdfSurface::StartDocument(const std::string& name) {
  // The PDF's title; a preview's pages have none.
  if (auto* pdf = dynamic_cast<QPdfWriter*>(&writer_)) pdf->setTitle(QString::fromStdString(SjisToUtf8(name)));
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
