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

// The characters of its own that a kind's grid lines may begin with
// (zolmar_reader.h, nukanuka_reader.h): single bytes, and double-byte
// Shift-JIS characters by their lead and trail bytes.
struct LineStartRule {
  bool (*singleByte)(unsigned char b);
  bool (*doubleByte)(unsigned char lead, unsigned char trail);
};

// "０" to "９" and the full-width space, which either kind's rule may take.
bool IsFullWidthDigitOrSpace(unsigned char lead, unsigned char trail);

// 1 when the character at `p` may begin a grid line of the kind whose rule is
// `rule`: one of the rule's own, or a ruled-line or frame character that may
// begin a line of any kind; else 0, and always for CR LF. At least two bytes
// at `p` must be readable.
int IsPuzzleLineChar(const LineStartRule& rule, const unsigned char* p);

}  // namespace zeb
