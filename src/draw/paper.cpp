/*
 * Converts papers to and from their names, matched exactly in lower case, and gives their sizes,
 * upright unless landscape is asked for.
 */
#include "draw/paper.h"

#include <utility>

namespace zeb::draw {

std::optional<Paper> PaperFromName(std::string_view name) {
  if (name == "a4") return Paper::kA4;
  if (name == "letter") return Paper::kLetter;
  if (name == "a5") return Paper::kA5;
  return std::nullopt;
}

std::string_view PaperName(Paper paper) {
  switch (paper) {
    case Paper::kA4: return "a4";
    case Paper::kLetter: return "letter";
    case Paper::kA5: return "a5";
  }
  // Reached only by a value outside the enumeration, since each listed paper returns above.
  return "a4";
}

PageSize PaperSize(Paper paper, bool landscape) {
  PageSize size{210.0, 297.0};
  if (paper == Paper::kLetter) size = {215.9, 279.4};
  if (paper == Paper::kA5) size = {148.0, 210.0};
  if (landscape) std::swap(size.width, size.height);
  return size;
}

}  // namespace zeb::draw
