#pragma once
// The number layout of the web editors' puzzle links (what follows
// "TYPE/COLUMNS/ROWS/"): cells in row order, "0"-"9" and "a"-"f" one clue of
// 0-15, "-" and two hex digits a clue of 16-255, "+" and three hex digits a
// larger clue, "." an unknown clue, "g"-"z" a run of 1-20 blank cells.

#include <string>
#include <string_view>
#include <vector>

namespace zeb {

inline constexpr int kLinkBlank = -1;
inline constexpr int kLinkUnknownClue = -2;

// Decodes `body` into exactly `count` cells (kLinkBlank, kLinkUnknownClue or
// the clue). Returns the cause when the body is not that, else "".
std::string DecodeLinkBody(std::string_view body, int count, std::vector<int>& cells);

// The body of `cells`: kLinkBlank or a clue of 0-4095.
std::string EncodeLinkBody(const std::vector<int>& cells);

// A link split into its parts. What counts is what follows the first "?" (or
// the whole line when it has none), without a "p=" before it and without
// what follows "&" or "#": "TYPE/COLUMNS/ROWS/BODY", a "v:" part after TYPE
// passed over, one trailing "/" allowed. A link may carry a board file
// instead: "pzprv3/TYPE/ROWS/COLUMNS/ROW/ROW/...", which comes as `board`,
// with each %XX escape decoded and `type` "pzprv3".
struct PuzzleLink {
  std::string_view type;
  int columns = 0;
  int rows = 0;
  std::string_view body;
  std::string board;
};
bool ParsePuzzleLink(std::string_view line, PuzzleLink& link);

}  // namespace zeb
