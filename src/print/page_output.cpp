#include "print/page_output.h"

namespace zeb {

void PrintZolmarPages(DrawingSurface&, std::string, std::string, const PumpEvents&) {}
void PrintNukaNukaPages(DrawingSurface&, std::string, std::string, const PumpEvents&) {}

}  // namespace zeb
