#pragma once
// A drawing surface for tests: records what was drawn where and each document
// step, with metrics that a test may set.

#include <string>
#include <string_view>
#include <vector>

#include "surface/drawing_surface.h"

namespace zeb::test {

class RecordingSurface : public DrawingSurface {
 public:
  struct Text {
    int x;
    int y;
    std::string bytes;  // Shift-JIS
    bool operator==(const Text&) const = default;
  };
  enum class Step { kStart, kNewPage, kEnd, kAbort };

  int LineAdvance() const override { return lineAdvance; }
  int AverageCharWidth() const override { return charWidth; }
  int PageWidth() const override { return pageWidth; }
  int PageHeight() const override { return pageHeight; }
  void DrawText(int x, int y, std::string_view sjis) override {
    drawn.push_back({x, y, std::string(sjis)});
  }
  bool StartDocument(const std::string& name) override {
    documentName = name;
    steps.push_back(Step::kStart);
    return accept;
  }
  bool NewPage() override {
    steps.push_back(Step::kNewPage);
    return accept;
  }
  bool EndDocument() override {
    steps.push_back(Step::kEnd);
    return accept;
  }
  void AbortDocument() override { steps.push_back(Step::kAbort); }

  int lineAdvance = 17;
  int charWidth = 8;
  int pageWidth = 1000;
  int pageHeight = 1400;
  bool accept = true;  // false: the device refuses every document step

  std::vector<Text> drawn;
  std::vector<Step> steps;
  std::string documentName;
};

}  // namespace zeb::test
