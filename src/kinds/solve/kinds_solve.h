#pragma once
// Every kind's solver as the code written over the problem type takes it:
// SolveTraits<Problem> (solve/solve_traits.h) for each problem type that
// VisitProblemType (kinds/kinds.h) hands out.

#include "kinds/kinds.h"
#include "nukanuka/solve/nukanuka_solve_traits.h"
#include "zolmar/solve/zolmar_solve_traits.h"
