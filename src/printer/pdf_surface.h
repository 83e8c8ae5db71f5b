#pragma once
// The drawing surface of a print job: a QPainter on a PDF document in device
// units, origin at the top left of the printable area, the Shift-JIS lines
// drawn as Unicode in a fixed-pitch Japanese font. Every job paints a PDF of
// its own, which goes to its destination only once complete (print_document.h),
// so that a cancelled job never reaches the printer.

#include <QFont>
#include <QPainter>

#include "surface/drawing_surface.h"

class QPagedPaintDevice;

namespace zeb {

// The font of every printed problem: its full-width characters are exactly twice
// as wide as its half-width ones, so the byte counts of the placement hold.
inline constexpr const char* kPrintFontFamily = "IPAGothic";
inline constexpr double kPrintFontPoints = 10.0;

// kPrintFontFamily at about kPrintFontPoints on a device of `dpi` dots per
// inch, sized to an even number of device pixels so that a half-width character
// is a whole number of them wide.
QFont PrintFont(int dpi);

// The same font at `pixels` device pixels, made even for the same reason.
QFont PrintFontOfPixels(int pixels);

class PdfSurface : public DrawingSurface {
 public:
  // `device` (the job's PDF writer, or the printer of a print preview) must
  // outlive the surface; its resolution and page layout are set before, and
  // stay as they are.
  explicit PdfSurface(QPagedPaintDevice& device);

  int LineAdvance() const override { return lineAdvance_; }
  int AverageCharWidth() const override { return charWidth_; }
  int PageWidth() const override;
  int PageHeight() const override;
  void DrawText(int x, int y, std::string_view sjis) override;
  bool ScaleText(double factor) override;

  // The painter of the started document, for pages drawn otherwise than as
  // text lines; in device units, as the text.
  QPainter& painter() { return painter_; }
  int resolution() const;

  bool StartDocument(const std::string& name) override;
  bool NewPage() override;
  bool EndDocument() override;
  void AbortDocument() override;

 private:
  void TakeMetrics();

  QPagedPaintDevice& writer_;
  QFont font_;
  int firstPixelSize_;
  QPainter painter_;
  int ascent_;
  int lineAdvance_;
  int charWidth_;
};

}  // namespace zeb
