#pragma once
// Whether a text is in the own layout as this system writes it, for detection:
// the own readers take almost any text, so reading without a complaint says
// nothing. The text follows the layout when its lines all end in CR LF and
// every problem stands after the writer's own heading line (`heading` and the
// problem number), with rows the writer could have written.

#include <functional>
#include <string_view>

#include "platform/file.h"

namespace zeb {

// What a kind tells of one line of its own layout.
enum class OwnLine {
  kOther,    // a heading, a ruled line or a comment that the reader skips as it should
  kRow,      // a grid row
  kBadLine,  // a line that the reader would misread or drop: the text does not follow
};

// Reads `text` in the own reader's pieces (512 bytes at most, ended by CR LF)
// and asks `classify` about every line that is neither empty nor a heading.
// `rowsPerProblem` is 9 for ZOLMAR (rows beyond make a further problem) and 0
// for a kind whose problems end only at an empty line.
bool FollowsOwnLayout(File& text, int rowsPerProblem, std::string_view heading,
                      const std::function<OwnLine(char* line, long length)>& classify);

}  // namespace zeb
