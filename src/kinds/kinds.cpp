/*
 * Holds the one list of kinds, which every lookup here searches in order, the first match winning.
 */
#include "kinds/kinds.h"

#include <array>

#include "nukanuka/nukanuka_description.h"
#include "platform/ascii.h"
#include "zolmar/zolmar_description.h"

namespace zeb {

std::span<const KindDescription* const> AllKinds() {
  // Pointers to the descriptions themselves, not copies: VisitProblemType tells the kinds apart by
  // address. Being static, the array outlives every span handed out.
  static const std::array<const KindDescription*, 2> kinds = {&ZolmarDescription(), &NukaNukaDescription()};
  return kinds;
}

const KindDescription& DescriptionOf(PuzzleKind kind) {
  for (const KindDescription* description : AllKinds()) {
    if (description->kind == kind) return *description;
  }
  return NukaNukaDescription();
}

const KindDescription* FindKindNamed(std::string_view name) {
  for (const KindDescription* description : AllKinds()) {
    if (description->name == name) return description;
  }
  return nullptr;
}

const KindDescription* FindKindOfExtension(std::string_view extension) {
  for (const KindDescription* description : AllKinds()) {
    if (EqualsIgnoringAsciiCase(description->extension, extension)) return description;
  }
  return nullptr;
}

}  // namespace zeb
