#pragma once
// The part that every line-based format reader shares: the open text, its
// lines, and where diagnostics go.

#include <memory>
#include <string>
#include <string_view>

#include "formats/format.h"
#include "text/line_scanner.h"
#include "platform/file_system.h"

namespace zeb {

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
    if (scanner_.failed()) this->Fail(LastFileError());
    return false;
  }
  long lineNumber() const { return scanner_.lineNumber(); }
  bool lineCut() const { return scanner_.cut(); }

  void Report(long line, std::string cause) const {
    if (context_.report) context_.report({context_.fileName, line, std::move(cause)});
  }

 private:
  std::unique_ptr<File> text_;
  LineScanner scanner_;

 protected:
  ReadContext context_;
};

// Only blanks (spaces, tabs) or nothing.
bool IsBlankLine(std::string_view line);
// A line that begins with "#".
bool IsCommentLine(std::string_view line);
// The line without blanks at either end.
std::string_view TrimBlanks(std::string_view line);

}  // namespace zeb
