#pragma once
// The ZOLMAR text writers: one slot of a collection as a header and grid lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "settings/run_context.h"
#include "text/text_block_size.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_problem.h"
#include "zolmar/zolmar_text_flags.h"

namespace zeb {

// What the header line of every problem begins with, before its number:
// "*ZOLMAR 問題番号" in Shift-JIS.
inline constexpr std::string_view kZolmarHeading = "*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86";

// Writes slot `slot` (0-99) of the open version-2 collection `collectionFile`
// to `sink` in the half-width layout (`flags` must hold ZOLTEXT_HANKAKU) or the
// full-width layout (`flags` without it). An empty, missing or cut-short slot
// gives nothing; a failed line ends the slot's output.
void WriteZolmarHankaku(TextSink& sink, File& collectionFile, int slot, ZolmarTextFlags flags);
void WriteZolmarZenkaku(TextSink& sink, File& collectionFile, int slot, ZolmarTextFlags flags);

// The writer that `flags` selects (ZOLTEXT_HANKAKU set: half-width).
void WriteZolmarSlot(TextSink& sink, File& collectionFile, int slot, ZolmarTextFlags flags);

// The grid lines of one problem in the layout `flags` selects, header first
// (slot numbers the header). Used by the writers above and by the preview.
// false when the sink refused a line; the problem's output then ends there.
bool WriteZolmarProblem(TextSink& sink, const ZolmarProblem& problem, int slot,
                        ZolmarTextFlags flags);

// The character of cell value `value`: stores 1 byte at `out` when
// ZOLTEXT_HANKAKU is set, else 2, and returns that count.
int CellChar(ZolmarTextFlags flags, std::uint8_t value, char* out);
// The prefix before a half-width cell with ZOLTEXT_ZERO: stores 1 byte and
// returns 1; without ZOLTEXT_ZERO stores nothing and returns 0.
int ZeroPrefixChar(ZolmarTextFlags flags, std::uint8_t value, char* out);

// "*ZOLMAR 問題番号001": the bytes of the header line.
inline constexpr int kZolmarHeaderBytes = 19;

// The size of any problem's text in the layout `flags` selects.
TextBlockSize ZolmarTextBlockSize(ZolmarTextFlags flags);

// The size of slot n's text, or nothing for a slot that the writers skip
// (empty, missing, or with its cells cut short).
std::optional<TextBlockSize> MeasureZolmarSlot(File& collectionFile, int slot,
                                               ZolmarTextFlags flags);

}  // namespace zeb
