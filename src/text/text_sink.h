#pragma once
// Where a text writer puts its lines: a text file, a drawing surface, or a line
// collector in memory. The writers build each line as Shift-JIS bytes without a
// line end; the sink decides what surrounds it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "surface/drawing_surface.h"

namespace zeb {

class TextSink {
 public:
  virtual ~TextSink() = default;
  // Puts down the header line that opens a problem. false when it could not be
  // put down whole; the writer then ends the problem.
  virtual bool PutHeader(std::string_view line) = 0;
  // Puts down one grid or ruled line. false as for PutHeader.
  virtual bool PutLine(std::string_view line) = 0;
};

// A text file: an empty line and the header in one write, then every line
// followed by CR LF in one write each. A short write returns false.
class FileTextSink : public TextSink {
 public:
  explicit FileTextSink(File& file) : file_(file) {}
  bool PutHeader(std::string_view line) override;
  bool PutLine(std::string_view line) override;

 private:
  bool WriteAll(std::string_view bytes);
  File& file_;
};

// A drawing surface: the header at the origin, each further line one line
// advance lower; no line ends are drawn. Drawing never fails.
class SurfaceTextSink : public TextSink {
 public:
  SurfaceTextSink(DrawingSurface& surface, int x, int y)
      : surface_(surface), x_(x), y_(y), advance_(surface.LineAdvance()) {}
  bool PutHeader(std::string_view line) override { return PutLine(line); }
  bool PutLine(std::string_view line) override;
  int y() const { return y_; }  // where the next line would go

 private:
  DrawingSurface& surface_;
  int x_;
  int y_;
  int advance_;
};

// Grid lines in memory (headers are dropped), for the preview.
class LineCollector : public TextSink {
 public:
  bool PutHeader(std::string_view) override { return true; }
  bool PutLine(std::string_view line) override {
    lines.emplace_back(line);
    return true;
  }
  std::vector<std::string> lines;
};

// With a file: writes CR LF to it and returns the count that the write reports.
// Without one (nullptr): stores CR LF at `buffer` and returns 2.
long WriteCrLf(File* file, char* buffer);

}  // namespace zeb
