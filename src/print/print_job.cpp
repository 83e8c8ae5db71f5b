/*
 * Defines PrintCollection with an empty body, so calls return immediately.
 */
#include "print/print_job.h"

namespace zeb {

void PrintCollection(QWidget*, PuzzleKind, std::string, std::string) {}

}  // namespace zeb
