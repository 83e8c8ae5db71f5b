#pragma once
// Every kind's public formats as the code written over the problem type takes
// them: FormatTable<Problem> (format_kit/format.h) for each problem type that
// VisitProblemType (kinds/kinds.h) hands out.

#include "kinds/kinds.h"
#include "nukanuka/formats/nukanuka_format_table.h"
#include "zolmar/formats/zolmar_format_table.h"
