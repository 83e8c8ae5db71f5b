#pragma once
// The line routines that both puzzle kinds' readers share.

namespace zeb {

class File;

// A text line is read into a buffer of this size; a longer line arrives in
// pieces of this size, each taken as a line of its own.
inline constexpr int kLineBufferSize = 512;

// Reads the next line, with its CR LF, into `buffer` (kLineBufferSize bytes).
// Returns -1 on a read error, 0 at the end of the file, otherwise the number of
// bytes stored (1 to kLineBufferSize). Only the pair CR LF ends a line.
long ReadTextLine(File& file, char* buffer);

// 1 when the character at `p` may begin a puzzle text line of `type`
// (1 ZOLMAR, 2 NukaNuka), else 0; any other type gives 0. At least two bytes
// at `p` must be readable.
int IsPuzzleLineChar(int type, const unsigned char* p);

}  // namespace zeb
