#pragma once
// The NukaNuka text writer: one slot of a collection as a heading and rows.

#include <optional>
#include <string>

#include "nukanuka/nukanuka_problem.h"
#include "nukanuka/nukanuka_text_flags.h"
#include "platform/file.h"
#include "text/text_block_size.h"
#include "text/text_sink.h"

namespace zeb {

// Writes slot `slot` (0-49) of the open version-2 collection to `sink`. An
// empty slot, a record of width or height 0, or one wider than 100 gives
// nothing; a row cut short ends the output after the rows before it.
void WriteNukaNukaSlot(TextSink& sink, File& collectionFile, int slot, NukaNukaTextFlags flags);

// "*ぬかぬか 問題番号001": the bytes of the header line.
inline constexpr int kNukaNukaHeaderBytes = 21;

// The size of the text of a width x height problem in the layout `flags`
// selects. A record of width or height 0 draws nothing, not even its header,
// so only its (empty) grid line counts.
TextBlockSize NukaNukaTextBlockSize(NukaNukaTextFlags flags, int width, int height);

// The size of slot n's text, or nothing for a slot that the writer skips
// (empty, missing, wider than 100, or without its first row).
std::optional<TextBlockSize> MeasureNukaNukaSlot(File& collectionFile, int slot,
                                                 NukaNukaTextFlags flags);

}  // namespace zeb
