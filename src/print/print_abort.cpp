#include "print/print_abort.h"

namespace zeb {

std::int16_t PrintAbortFlag = 0;

}  // namespace zeb
