#pragma once
// The NukaNuka text writer: one slot of a collection as a heading and rows.

#include <optional>
#include <string>
#include <string_view>

#include "nukanuka/nukanuka_problem.h"
#include "nukanuka/nukanuka_text_flags.h"
#include "platform/file.h"
#include "settings/run_context.h"
#include "text/text_block_size.h"
#include "text/text_sink.h"

namespace zeb {

// What the heading of every problem begins with, before its number:
// "*ぬかぬか 問題番号" in Shift-JIS.
inline constexpr std::string_view kNukaNukaHeading =
    "*\x82\xca\x82\xa9\x82\xca\x82\xa9 \x96\xe2\x91\xe8\x94\xd4\x8d\x86";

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
