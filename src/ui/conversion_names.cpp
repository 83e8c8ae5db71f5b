#include "ui/conversion_names.h"

#include "ui/file_names.h"

namespace zeb {
namespace {

// The dot that begins the extension. Names of the older system held at most
// one dot; of "puzzles.2024.zol" only the last one begins the extension, and
// taking the first would give the text file the name "puzzles.txt4.zol",
// which the data pane then lists as a collection.
size_t ExtensionDot(std::string_view name) { return name.rfind('.'); }

// `name` with the bytes after its extension dot replaced by `letters`, as many
// bytes as `letters` holds (fewer when the name ends earlier).
std::string ReplaceAfterDot(std::string_view name, size_t dot, std::string_view letters) {
  std::string result(name.substr(0, dot + 1));
  result += letters;
  const size_t rest = dot + 1 + letters.size();
  if (rest < name.size()) result += name.substr(rest);
  return result;
}

}  // namespace

std::string ExtensionOfPattern(std::string_view pattern) {
  const std::string_view letters = pattern.size() > 2 ? pattern.substr(2, 3) : std::string_view();
  std::string extension = ".";
  extension += LowerCaseName(letters);
  return extension;
}

std::string CompleteCollectionName(std::string_view name, std::string_view extension) {
  std::string result(name);
  if (name.find('.') == std::string_view::npos) result += extension;
  return result;
}

bool HoldsExtension(std::string_view name, std::string_view extension) {
  return name.find(extension) != std::string_view::npos;
}

std::string TextNameFor(std::string_view name) {
  const size_t dot = ExtensionDot(name);
  if (dot == std::string_view::npos) return std::string(name) + ".txt";
  return ReplaceAfterDot(name, dot, "txt");
}

std::string CollectionNameFor(std::string_view name, std::string_view extension) {
  const size_t dot = ExtensionDot(name);
  if (dot == std::string_view::npos) return std::string(name) + std::string(extension);
  return ReplaceAfterDot(name, dot, extension.substr(1));
}

std::string ImportedCollectionNameFor(std::string_view name, std::string_view extension) {
  const size_t dot = ExtensionDot(name);
  if (dot == std::string_view::npos || dot == 0) return std::string(name) + std::string(extension);
  return std::string(name.substr(0, dot)) + std::string(extension);
}

}  // namespace zeb
