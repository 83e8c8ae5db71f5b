#pragma once
// Every puzzle kind's description, and finding one by what names it.

#include <span>
#include <string_view>

#include "collection/kind_format.h"
#include "nukanuka/nukanuka_problem.h"
#include "zolmar/zolmar_format.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

// Both kinds, in the order of the data pane's type list.
std::span<const KindFormat* const> AllKinds();

// The description of `kind`: a value that names no kind is taken as NukaNuka,
// as every consumer of a PuzzleKind always has.
const KindFormat& FormatOf(PuzzleKind kind);

// Calls `visit` with a default value of the problem type of the kind that
// FormatOf(kind) describes (ZolmarProblem or NukaNukaProblem), for code that is
// written once as a template over the problem type.
template <typename Visit>
decltype(auto) VisitProblemType(PuzzleKind kind, Visit&& visit) {
  if (&FormatOf(kind) == &ZolmarFormat()) return visit(ZolmarProblem{});
  return visit(NukaNukaProblem{});
}

// The kind whose --kind word is `name`, or nullptr.
const KindFormat* FindKindNamed(std::string_view name);

// The kind whose extension is `extension` (".zol"; any case), or nullptr.
const KindFormat* FindKindOfExtension(std::string_view extension);

}  // namespace zeb
