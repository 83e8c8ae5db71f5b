#pragma once
// Every puzzle kind's description, and finding one by what names it.

#include <span>
#include <string_view>

#include "collection/kind_description.h"
#include "nukanuka/nukanuka_traits.h"
#include "zolmar/zolmar_traits.h"

namespace zeb {

// Both kinds, in the order of the data pane's type list.
std::span<const KindDescription* const> AllKinds();

// The description of `kind`: a value that names no kind is taken as NukaNuka,
// as every consumer of a PuzzleKind always has.
const KindDescription& DescriptionOf(PuzzleKind kind);

// Calls `visit` with a default value of the problem type of the kind that
// DescriptionOf(kind) describes (ZolmarProblem or NukaNukaProblem), for code
// that is written once as a template over the problem type; what it asks of
// the kind is in ProblemTraits<Problem> (collection/problem_traits.h).
template <typename Visit>
decltype(auto) VisitProblemType(PuzzleKind kind, Visit&& visit) {
  if (&DescriptionOf(kind) == &ZolmarDescription()) return visit(ZolmarProblem{});
  return visit(NukaNukaProblem{});
}

// X(Problem) for every kind's problem type, for the explicit instantiations
// of the code written once over it (a kind added to VisitProblemType is added
// here).
#define ZEB_FOR_EACH_PROBLEM_TYPE(X) X(ZolmarProblem) X(NukaNukaProblem)

// The kind whose --kind word is `name`, or nullptr.
const KindDescription* FindKindNamed(std::string_view name);

// The kind whose extension is `extension` (".zol"; any case), or nullptr.
const KindDescription* FindKindOfExtension(std::string_view extension);

}  // namespace zeb
