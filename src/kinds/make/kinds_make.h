#pragma once
// Every kind's maker as the code written over the problem type takes it:
// MakeTraits<Problem> (make/make_traits.h) for each problem type that
// VisitProblemType (kinds/kinds.h) hands out.

#include "kinds/kinds.h"
#include "nukanuka/make/nukanuka_make_traits.h"
#include "zolmar/make/zolmar_make_traits.h"
