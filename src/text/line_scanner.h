#pragma once
// Lines of a text file, as every text reader takes them. By default, lines of
// any origin: LF, CR LF or CR ends a line (also mixed
// in one file), a last line without a line end counts, and a UTF-8 byte order
// mark at the start is dropped. Bytes are handed on as they stand (UTF-8 and
// Shift-JIS alike): every public format is ASCII where it carries cells.
//
// The file is read in large blocks and each line comes back as a view into the
// block, so a line costs one search for its end and no copy. Memory stays
// bounded by the block: a line longer than kLongestScannedLine comes back cut
// to that length (cut() tells), the rest of it is passed over.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace zeb {

inline constexpr long kLongestScannedLine = 64 * 1024;

// How lines end.
enum class LineRule {
  kAnyLineEnd,  // LF, CR LF or CR; lines come without their line end
  // The own readers' rule: only CR LF ends a line, which comes with its CR LF,
  // and a line longer than kLineBufferSize comes as pieces of that size, each
  // a line of its own (as ReadTextLine gives them). No byte order mark is dropped.
  kCrLfPieces,
};

class LineScanner {
 public:
  explicit LineScanner(File& file, LineRule rule = LineRule::kAnyLineEnd);
  LineScanner(const LineScanner&) = delete;
  LineScanner& operator=(const LineScanner&) = delete;

  // The next line, without its line end; valid until the next call. false at
  // the end of the text, or when a read failed (failed() then tells).
  bool Next(std::string_view& line);

  // With the own rule (kCrLfPieces): the next line that is empty (begins with
  // CR LF) or whose first byte is marked in `wanted`; the lines between are
  // passed over inside the block, without being handed out (they still count
  // in lineNumber()). This is where a large text of other lines goes fast.
  bool NextWanted(std::string_view& piece, const std::array<bool, 256>& wanted);

  long lineNumber() const { return lineNumber_; }  // of the line last returned, from 1
  bool failed() const { return failed_; }
  bool cut() const { return cut_; }  // the line last returned was longer than the bound

 private:
  bool NextPiece(std::string_view& piece);
  long PieceLength(long limit);  // the length of the piece at begin_, at most `limit` bytes
  bool Refill();  // moves the unread bytes to the front and reads more; false at the end or on failure
  long EndOfLine(long from);  // offset of the first CR or LF at or after `from`, or end_
  // The first byte at or after `from` that can end a line (LF or CR; under
  // the own rule the LF of a CR LF pair), or end_; found 64 bytes at a time.
  long NextLineEndByte(long from);
  void ConsumeLineEnd(long k);  // steps over the line end at `k`
  bool SkipRestOfLine();        // passes over the rest of a cut line; false on a read failure

  File& file_;
  LineRule rule_;
  std::vector<char> block_;
  long begin_ = 0;  // first unread byte
  long end_ = 0;    // one past the last byte read
  bool atEnd_ = false;
  bool failed_ = false;
  bool cut_ = false;
  bool first_ = true;
  bool skipping_ = false;   // the line last returned was cut; its rest is still to pass over
  std::uint64_t MaskAt(long window);      // the line-end bytes of the 64 from window * 64
  std::uint64_t MaskBeyond(long window);  // MaskAt for a window not yet masked
  std::uint64_t Mask(long at) const;      // the line ends of the 64 bytes at `at`, by the rule

  static constexpr long kMaskBytes = 64;
  static constexpr long kMaskAhead = 16 * 1024;  // how far masking runs ahead of its use
  std::vector<std::uint64_t> masks_;  // one bit per byte of the block: a line-end byte
  long masked_ = 0;                   // the bytes before this offset have their bits in masks_
  bool pendingLf_ = false;  // the last line ended in CR at the block's end; an LF may follow
  long lineNumber_ = 0;
};

}  // namespace zeb
