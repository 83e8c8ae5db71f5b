#include "format_kit/own_layout_check.h"

#include <cstring>

#include "text/line_scanner.h"
#include "text/text_line.h"

namespace zeb {
namespace {

bool EndsInCrLf(const char* line, long length) {
  return length >= 2 && line[length - 2] == '\r' && line[length - 1] == '\n';
}

bool HoldsLoneLineEnd(const char* line, long length) {
  for (long i = 0; i < length; ++i) {
    if (line[i] == '\n' && (i == 0 || line[i - 1] != '\r')) return true;
    if (line[i] == '\r' && (i + 1 >= length || line[i + 1] != '\n')) return true;
  }
  return false;
}

}  // namespace

bool FollowsOwnLayout(File& text, int rowsPerProblem, std::string_view heading,
                      const std::function<OwnLine(char* line, long length)>& classify) {
  LineScanner pieces(text, LineRule::kCrLfPieces);
  char buffers[2][kLineBufferSize + 1];
  char* line = buffers[0];
  char* ahead = buffers[1];
  bool headed = false;  // a heading stands since the last empty line
  int rows = 0;         // rows of the problem being gathered
  int problems = 0;
  auto read = [&pieces](char* into) -> long {
    std::string_view piece;
    if (!pieces.Next(piece)) return pieces.failed() ? -1 : 0;
    std::memcpy(into, piece.data(), piece.size());
    return static_cast<long>(piece.size());
  };
  long length = read(line);
  while (length > 0) {
    const long next = read(ahead);
    if (next < 0) return false;
    // Only the last line may lack its CR LF; a lone LF or CR is not this layout's.
    if ((next > 0 && !EndsInCrLf(line, length)) || HoldsLoneLineEnd(line, length)) return false;
    line[length] = '\0';
    if (EndsInCrLf(line, length) && length == 2) {
      if (rows > 0) return false;  // the reader would drop the rows gathered
      headed = false;
    } else if (line[0] == '*') {
      if (std::string_view(line, static_cast<std::size_t>(length)).substr(0, heading.size()) != heading)
        return false;  // not the writer's heading
      if (rows > 0 && rowsPerProblem == 0) return false;  // a heading inside a problem
      headed = true;
    } else {
      switch (classify(line, length)) {
        case OwnLine::kBadLine:
          return false;
        case OwnLine::kRow:
          if (!headed) return false;
          if (++rows == rowsPerProblem) {
            rows = 0;
            ++problems;
          }
          break;
        case OwnLine::kOther:
          break;
      }
    }
    if (rowsPerProblem == 0 && rows > 0 && (next == 0 || (next == 2 && ahead[0] == '\r'))) {
      ++problems;
      rows = 0;
    }
    std::swap(line, ahead);
    length = next;
  }
  return length == 0 && rows == 0 && problems > 0;
}

}  // namespace zeb
