#pragma once
// The part that every line-based format reader shares: the open text, its
// lines, and where diagnostics go.

#include <memory>
#include <string>
#include <string_view>

#include "format_kit/format.h"
#include "text/line_scanner.h"
#include "platform/file_system.h"

namespace zeb {

// Only blanks (spaces, tabs) or nothing.
bool IsBlankLine(std::string_view line);
// A line that begins with "#".
bool IsCommentLine(std::string_view line);
// The line without blanks at either end.
std::string_view TrimBlanks(std::string_view line);

template <class Problem>
class LineFormatReader : public FormatReader<Problem> {
 public:
  LineFormatReader(std::unique_ptr<File> text, const ReadContext& context)
      : text_(std::move(text)), scanner_(*text_), context_(context) {}

 protected:

  // The next line; false at the end of the text or after a failed read.
  bool NextLine(std::string_view& line) {
    if (context_.stop && *context_.stop) return false;
    if (scanner_.Next(line)) return true;
    if (scanner_.failed()) this->Fail(text_->error());
    return false;
  }
  long lineNumber() const { return scanner_.lineNumber(); }

  // For the formats of one problem per line: passes over blank and "#" lines,
  // hands every other line to `read` (which fills `problem` and returns "", or
  // returns why the line holds no problem), reports the causes, and stops at
  // the first line read. With kTrimmed the line loses its outer blanks first.
  enum class LineBlanks { kKept, kTrimmed };
  template <class ReadOneLine>
  bool NextProblemOfItsOwnLine(Problem& problem, LineBlanks blanks, ReadOneLine read) {
    std::string_view line;
    while (NextLine(line)) {
      if (blanks == LineBlanks::kTrimmed) line = TrimBlanks(line);
      if (IsBlankLine(line) || IsCommentLine(line)) continue;
      const std::string cause = read(line, problem);
      if (cause.empty()) return true;
      Report(lineNumber(), cause);
    }
    return false;
  }

  void Report(long line, std::string cause) const {
    if (context_.report) context_.report({context_.fileName, line, std::move(cause)});
  }

 private:
  std::unique_ptr<File> text_;
  LineScanner scanner_;

 protected:
  ReadContext context_;
};


}  // namespace zeb
