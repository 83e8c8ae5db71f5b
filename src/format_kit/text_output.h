#pragma once
// What the public-format writers write through: lines with the chosen line
// end, in the chosen encoding, gathered into large writes.

#include <string>
#include <string_view>

#include "format_kit/format.h"

namespace zeb {

class TextOutput {
 public:
  TextOutput(File& out, const WriteOptions& options);
  ~TextOutput() = default;
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  // One line, followed by the line end. `text` is UTF-8 (ASCII in practice).
  void Line(std::string_view text);
  // Writes what is still held. false when any write failed.
  bool Flush();
  bool ok() const { return !failed_; }

 private:
  File& out_;
  TextEncoding encoding_;
  std::string_view lineEnd_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace zeb

namespace zeb {

// A writer that puts each problem down as lines.
template <class Problem>
class LineFormatWriter : public FormatWriter<Problem> {
 public:
  LineFormatWriter(File& out, const WriteOptions& options) : out_(out, options) {}
  bool Write(const Problem& problem) override {
    if (out_.ok()) PutProblem(problem);
    return out_.ok();
  }
  bool Finish() override {
    if (out_.ok()) PutEnd();
    return out_.Flush();
  }

 protected:
  virtual void PutProblem(const Problem& problem) = 0;
  virtual void PutEnd() {}
  TextOutput out_;
};

}  // namespace zeb
