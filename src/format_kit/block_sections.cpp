/*
 * Sorts a line of a puzzle text into the section it opens, by its bracketed name alone and with no
 * state kept between lines.
 */
#include "format_kit/block_sections.h"

#include "format_kit/line_format_reader.h"
#include "platform/ascii.h"

namespace zeb {

BlockSection BlockSectionOf(std::string_view line) {
  line = TrimBlanks(line);
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return BlockSection::kNone;
  const std::string_view name = line.substr(1, line.size() - 2);
  // Only names built of these characters count as sections, so "[12]" is kNone, while an unknown
  // name such as "[moves]" is kOther.
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == ' '))
      return BlockSection::kNone;
  if (EqualsIgnoringAsciiCase(name, "begin")) return BlockSection::kBegin;
  if (EqualsIgnoringAsciiCase(name, "problem") || EqualsIgnoringAsciiCase(name, "puzzle"))
    return BlockSection::kProblem;
  if (EqualsIgnoringAsciiCase(name, "solution")) return BlockSection::kSolution;
  if (EqualsIgnoringAsciiCase(name, "end")) return BlockSection::kEnd;
  return BlockSection::kOther;
}

}  // namespace zeb
