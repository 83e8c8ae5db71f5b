#include "print/print_command.h"

#include <cstdio>

namespace zeb {

int RunPrintCommand(int, char**) {
  std::fputs("zebconv print: not available yet\n", stderr);
  return 1;
}

}  // namespace zeb
