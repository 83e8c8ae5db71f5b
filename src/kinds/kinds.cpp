/*
 * Finds a puzzle kind's description by kind, name or extension, by scanning one two-entry table in
 * order and returning the first match.
 */
#include "kinds/kinds.h"

#include <array>

#include "nukanuka/nukanuka_format.h"
#include "platform/ascii.h"
#include "zolmar/zolmar_format.h"

namespace zeb {

std::span<const KindFormat* const> AllKinds() {
  // Static, so that the span returned still points at a living array after the call.
  static const std::array<const KindFormat*, 2> kinds = {&ZolmarFormat(), &NukaNukaFormat()};
  return kinds;
}

const KindFormat& FormatOf(PuzzleKind kind) {
  for (const KindFormat* format : AllKinds()) {
    if (format->kind == kind) return *format;
  }
  return NukaNukaFormat();
}

const KindFormat* FindKindNamed(std::string_view name) {
  for (const KindFormat* format : AllKinds()) {
    if (format->name == name) return format;
  }
  return nullptr;
}

const KindFormat* FindKindOfExtension(std::string_view extension) {
  for (const KindFormat* format : AllKinds()) {
    if (EqualsIgnoringAsciiCase(format->extension, extension)) return format;
  }
  return nullptr;
}

}  // namespace zeb
