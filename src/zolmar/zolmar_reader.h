#pragma once
// The ZOLMAR text reader: finds problems in free text (this system's own
// layouts or text typed by hand) and stores them in a version-2 collection.

#include "collection/collection_runs.h"
#include "platform/file.h"
#include "text/line_scanner.h"
#include "text/text_line.h"

namespace zeb {

// What a ZOLMAR grid line may begin with (text_line.h).
const LineStartRule& ZolmarLineStart();

// Only this many bytes at the start of a line are looked at for cells: the
// longest grid line the writers produce (full-width with ruled lines).
inline constexpr int kZolmarLineWindow = 38;

// Reads the problems of `textFile` (open at its start) into `collectionFile`
// (open for writing, standing just after its 16-byte header) in the order of
// the text, each with status 7. With `zeroOption` not 0 every cell of the text
// is two characters (the half-width layout with inserted zeros).
TextReadResult ReadZolmarText(File& collectionFile, File& textFile, int zeroOption);

// The same over lines of the own rule (LineRule::kCrLfPieces). After the
// collection is full, `text` stands just after the line that filled it, so a
// further call reads on from there.
TextReadResult ReadZolmarText(File& collectionFile, LineScanner& text, int zeroOption);

// Rewrites the first kZolmarLineWindow bytes of the `length`-byte line in place
// so that they hold only half-width cell characters and "|" (full-width cell
// characters become "|" and their half-width form). Returns the number of cell
// characters found there. A lead byte whose partner lies past the end of the
// line is no character.
int NormalizeZolmarLine(long length, char* buffer);

// What a line of text is to the reader, by the cells it holds: no grid line
// (a start that no grid line has, or fewer than nine cells), a row with fewer
// cells than the zero option needs (skipped), a row, or a row with cells
// beyond (read from its first cells).
enum class ZolmarLine { kNoRow, kShortRow, kRow, kLongRow };

// Classifies the `length`-byte line, normalising it in place
// (NormalizeZolmarLine) when it can be a grid line. With `zeroOption` not 0 a
// row takes two characters a cell.
ZolmarLine ClassifyZolmarLine(char* line, long length, int zeroOption);

// In a normalised line, keeps only the second character of every two-character
// cell of the inserted-zero layout ("05", "0A", "00", two spaces).
void StripInsertedZeros(long length, char* buffer);

}  // namespace zeb
