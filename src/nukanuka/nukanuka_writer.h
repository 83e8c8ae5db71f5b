#pragma once
// The NukaNuka text writer: one slot of a collection as a heading and rows.

#include <string>

#include "nukanuka/nukanuka_problem.h"
#include "nukanuka/nukanuka_text_flags.h"
#include "platform/file.h"
#include "text/text_sink.h"

namespace zeb {

// Writes slot `slot` (0-49) of the open version-2 collection to `sink`. An
// empty slot, a record of width or height 0, or one wider than 100 gives
// nothing; a row cut short ends the output after the rows before it.
void WriteNukaNukaSlot(TextSink& sink, File& collectionFile, int slot, NukaNukaTextFlags flags);

}  // namespace zeb
