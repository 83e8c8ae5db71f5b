// Must not compile: a ZOLMAR source that reaches sideways into NukaNuka, whose
// library it does not link. The test passes when the compiler cannot find the
// second header; the first shows that the library's own ones are found.
#include "zolmar/zolmar_file.h"
#include "nukanuka/nukanuka_file.h"
