#pragma once
// A text sink that passes every line on to a text file and remembers it, so
// that a writer's lines can be checked one by one and its text read back.

#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "text/text_sink.h"

namespace zeb::fuzz {

class RecordingSink : public TextSink {
 public:
  explicit RecordingSink(File& file) : file_(file) {}
  bool PutHeader(std::string_view line) override {
    lines.push_back({true, std::string(line)});
    return file_.PutHeader(line);
  }
  bool PutLine(std::string_view line) override {
    lines.push_back({false, std::string(line)});
    return file_.PutLine(line);
  }

  struct Line {
    bool header;
    std::string bytes;
  };
  std::vector<Line> lines;

 private:
  FileTextSink file_;
};

}  // namespace zeb::fuzz
