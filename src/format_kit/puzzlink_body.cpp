/*
 * Turns the body of a puzzle link into cell numbers and back, and splits a whole link into its
 * parts. The decoder walks the body once, the first character of each item telling how many
 * characters belong to it; the encoder gathers blanks into runs and puts them down before the next
 * clue. The splitter cuts the line down to its puzzle part, then either unescapes a board file or
 * takes the parts between the slashes, leaving the body undecoded.
 */
#include "format_kit/puzzlink_body.h"

#include <charconv>

namespace zeb {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ReadHex(std::string_view body, std::size_t at, int digits, int& value) {
  if (at + digits > body.size()) return false;
  value = 0;
  for (int i = 0; i < digits; ++i) {
    const int v = HexValue(body[at + i]);
    if (v < 0) return false;
    value = value * 16 + v;
  }
  return true;
}

bool ParseCount(std::string_view text, int& value) {
  // Four characters at most keep the value to 9999; from_chars must also use up the text, so "12x"
  // fails, and "0" and "-5" fail the test for a positive value.
  if (text.empty() || text.size() > 4) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

std::string DecodeLinkBody(std::string_view body, int count, std::vector<int>& cells) {
  cells.clear();
  cells.reserve(static_cast<std::size_t>(count));
  std::size_t i = 0;
  while (i < body.size() && static_cast<int>(cells.size()) < count) {
    const char c = body[i];
    int value = 0;
    if (HexValue(c) >= 0) {
      cells.push_back(HexValue(c));
      i += 1;
    } else if (c == '-') {
      if (!ReadHex(body, i + 1, 2, value)) return "a \"-\" without two hex digits";
      cells.push_back(value);
      i += 3;
    } else if (c == '+') {
      if (!ReadHex(body, i + 1, 3, value)) return "a \"+\" without three hex digits";
      cells.push_back(value);
      i += 4;
    } else if (c == '.') {
      cells.push_back(kLinkUnknownClue);
      i += 1;
    } else if (c >= 'g' && c <= 'z') {
      // "g" is a run of 1 and "z" one of 20. A run that reaches past `count` is cut there without
      // a complaint; only characters left over afterwards are an error.
      for (int run = c - 'f'; run > 0 && static_cast<int>(cells.size()) < count; --run)
        cells.push_back(kLinkBlank);
      i += 1;
    } else {
      return std::string("the character \"") + c + "\" is no cell of a link";
    }
  }
  if (static_cast<int>(cells.size()) < count)
    return "the link holds " + std::to_string(cells.size()) + " cells, " + std::to_string(count) +
           " wanted";
  if (i < body.size()) return "the link holds more than " + std::to_string(count) + " cells";
  return "";
}

std::string EncodeLinkBody(const std::vector<int>& cells) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string body;
  int blanks = 0;
  auto endRun = [&] {
    while (blanks > 0) {
      // 45 blanks come out as "zzk": 20, 20 and 5.
      const int run = blanks > 20 ? 20 : blanks;
      body += static_cast<char>('f' + run);
      blanks -= run;
    }
  };
  for (int cell : cells) {
    if (cell == kLinkBlank) {
      ++blanks;
      continue;
    }
    endRun();
    if (cell < 16) {
      body += kHex[cell];
    } else if (cell < 256) {
      body += '-';
      body += kHex[cell >> 4];
      body += kHex[cell & 15];
    } else {
      body += '+';
      body += kHex[(cell >> 8) & 15];
      body += kHex[(cell >> 4) & 15];
      body += kHex[cell & 15];
    }
  }
  // Blanks at the end have no clue after them that would put them down.
  endRun();
  return body;
}

namespace {

bool IsTypeName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The part of a link that names the puzzle: after "?" and "p=", before "&" or "#".
std::string_view PuzzlePart(std::string_view line) {
  if (const std::size_t q = line.find('?'); q != std::string_view::npos) line.remove_prefix(q + 1);
  if (line.rfind("p=", 0) == 0) line.remove_prefix(2);
  if (const std::size_t end = line.find_first_of("&#"); end != std::string_view::npos) line = line.substr(0, end);
  return line;
}

// The text with each %XX escape decoded.
std::string Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    int high = 0, low = 0;
    // The bit 0x20 turns "F" into "f" and leaves digits as they are, so "%2F" gives 2 * 16 + 15 =
    // 47, a slash. A "%" without two hex digits after it is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size() &&
        (high = HexValue(static_cast<char>(text[i + 1] | 0x20))) >= 0 &&
        (low = HexValue(static_cast<char>(text[i + 2] | 0x20))) >= 0) {
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// In the slash form `type` and `body` point into the characters of `line`, which must outlive
// `link`. The board form leaves `columns`, `rows` and `body` as they were, and after false `link`
// may be partly filled.
bool ParsePuzzleLink(std::string_view line, PuzzleLink& link) {
  line = PuzzlePart(line);
  if (line.rfind("pzprv3/", 0) == 0 || line.rfind("pzprv3%2F", 0) == 0 || line.rfind("pzprv3%2f", 0) == 0) {
    link.type = "pzprv3";
    link.board = Unescaped(line);
    return true;
  }
  if (!line.empty() && line.back() == '/') line.remove_suffix(1);
  std::string_view parts[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t slash = line.find('/');
    // Each of the three parts needs a slash after it, so "x/10/8" is refused, while "x/v:/10/8/g5"
    // gives x, 10, 8 and the body "g5".
    if (slash == std::string_view::npos) return false;
    parts[i] = line.substr(0, slash);
    line.remove_prefix(slash + 1);
    // "TYPE/v:/COLUMNS/...": the editor's flag part holds no size.
    if (i == 0 && line.rfind("v:/", 0) == 0) line.remove_prefix(3);
  }
  if (!IsTypeName(parts[0]) || line.find_first_of(" \t/") != std::string_view::npos) return false;
  link.type = parts[0];
  link.body = line;
  link.board.clear();
  return ParseCount(parts[1], link.columns) && ParseCount(parts[2], link.rows);
}

}  // namespace zeb
