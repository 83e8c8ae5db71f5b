#pragma once
// The NukaNuka text reader: finds problems in half-width or full-width text,
// with or without ruled lines, written by the writer or typed by hand, and
// stores them in a version-2 collection.

#include <string>

#include "collection/collection_runs.h"
#include "platform/file.h"
#include "text/line_scanner.h"
#include "text/text_line.h"

namespace zeb {

// Reads the problems of `textFile` (open at its start) into `collectionFile`
// (open for reading and writing, standing just after its 16-byte header), at
// most 50, in the order of the text. Problems are separated by empty lines;
// lines that are no grid rows are skipped. With `keisenOption` not 0 ruled
// lines are recognised (the input option Keisen). When at least one problem
// was stored and the text ended, empty records fill the collection up to 50.
// Every record holds exactly width x height cells: the first row sets the
// width, shorter rows are padded with empty cells, longer ones cut, rows past
// the 255th dropped.
TextReadResult ReadNukaNukaText(File& collectionFile, File& textFile, int keisenOption);

// The same over lines of the own rule (LineRule::kCrLfPieces). After the
// collection is full, `text` stands just after the line that ended it, so a
// further call reads on from there.
TextReadResult ReadNukaNukaText(File& collectionFile, LineScanner& text, int keisenOption);

// What a NukaNuka grid line may begin with (text_line.h).
const LineStartRule& NukaNukaLineStart();

// True when the `length` bytes at `line` form a grid line (judged up to a CR
// LF, or on all bytes without one). Sets `fullWidth`, never clears it, when the
// line holds one of the full-width characters a grid line may hold.
bool ValidateNukaNukaLine(long length, bool& fullWidth, const char* line);

// Rewrites a full-width grid line in place into half-width bytes, each
// full-width character becoming its half-width form and "|". True when the
// line then holds at least one byte that gives a cell.
bool NormalizeNukaNukaLine(long length, char* line);

}  // namespace zeb
