/*
 * Tests and trims lines by their characters alone, with spaces and tabs as the only blanks, and
 * puts diagnostics into words.
 */
#include "format_kit/line_format_reader.h"

namespace zeb {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool IsBlankLine(std::string_view line) {
  for (char c : line)
    if (!IsBlank(c)) return false;
  return true;
}

bool IsCommentLine(std::string_view line) { return !line.empty() && line.front() == '#'; }

// The result points into the caller's characters and must not outlive them; a line of blanks comes
// back empty.
std::string_view TrimBlanks(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

std::string DescribeDiagnostic(const Diagnostic& diagnostic) {
  return diagnostic.file + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.cause;
}

}  // namespace zeb
