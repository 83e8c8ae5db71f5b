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
#include <bit>
#include <cstdint>
#include <memory>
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

// The first two bytes of the lines that a reader wants to see (for a line of
// one byte, the second is '\0'), as a table: the scanner passes over every
// other line without handing it out, and two bytes tell a grid row from a line
// of prose where the first alone does not (a Shift-JIS lead byte begins both).
class LineStarts {
 public:
  template <typename Wanted>
  explicit LineStarts(Wanted wanted) {
    for (unsigned pair = 0; pair < 65536; ++pair)
      if (wanted(static_cast<unsigned char>(pair >> 8), static_cast<unsigned char>(pair & 0xFF)))
        bits_[pair / 64] |= std::uint64_t{1} << (pair % 64);
  }
  bool operator()(unsigned char first, unsigned char second) const {
    const unsigned pair = (unsigned{first} << 8) | second;
    return (bits_[pair / 64] >> (pair % 64)) & 1;
  }

 private:
  std::array<std::uint64_t, 65536 / 64> bits_{};
};

class LineScanner {
 public:
  explicit LineScanner(File& file, LineRule rule = LineRule::kAnyLineEnd);
  LineScanner(const LineScanner&) = delete;
  LineScanner& operator=(const LineScanner&) = delete;

  // The next line, without its line end; valid until the next call. false at
  // the end of the text, or when a read failed (failed() then tells).
  inline bool Next(std::string_view& line);

  // With the own rule (kCrLfPieces): the next line that is empty (begins with
  // CR LF) or whose first byte is marked in `wanted`; the lines between are
  // passed over inside the block, without being handed out (they still count
  // in lineNumber()). This is where a large text of other lines goes fast.
  bool NextWanted(std::string_view& piece, const std::array<bool, 256>& wanted);
  // The same with the lines chosen by their first two bytes.
  bool NextWanted(std::string_view& piece, const LineStarts& wanted);

  long lineNumber() const { return lineNumber_; }  // of the line last returned, from 1
  bool failed() const { return failed_; }
  bool cut() const { return cut_; }  // the line last returned was longer than the bound

 private:
  bool NextLine(std::string_view& line);  // Next, for every line the quick way below does not take
  bool NextLineSlowly(std::string_view& line);
  void PrepareQuickLines();               // after NextLine: whether the next line can go the quick way
  bool NextPiece(std::string_view& piece);
  template <typename Wanted>
  bool NextWantedBy(std::string_view& piece, const Wanted& wanted);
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
  // Not cleared when made: a fresh block costs no page until text is read
  // into it (a cleared one was a tenth of a short run of the program).
  std::unique_ptr<char[]> block_;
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
  std::unique_ptr<std::uint64_t[]> masks_;  // one bit per byte of the block: a line-end byte
  long masked_ = 0;                   // the bytes before this offset have their bits in masks_
  bool pendingLf_ = false;  // the last line ended in CR at the block's end; an LF may follow
  long lineNumber_ = 0;
  // The quick way of Next: while set, begin_ lies in window quickWindow_ and
  // quickEnds_ holds the line-end bits of that window from begin_ on.
  bool quick_ = false;
  long quickWindow_ = 0;
  std::uint64_t quickEnds_ = 0;
};

// Most lines end inside the bytes that are read and masked already, well
// short of the bound: such a line is found from the bits at hand, here,
// inline in the caller's loop; every other case is NextLine's.
bool LineScanner::Next(std::string_view& line) {
  if (!quick_) return NextLine(line);
  long window = quickWindow_;
  std::uint64_t ends = quickEnds_;
  while (!ends) {
    if ((++window + 1) * kMaskBytes > masked_) return NextLine(line);
    ends = masks_[static_cast<std::size_t>(window)];
  }
  const long k = window * kMaskBytes + std::countr_zero(ends);
  if (k + 1 >= end_ || k - begin_ > kLongestScannedLine) return NextLine(line);
  const char* b = block_.get();
  line = std::string_view(b + begin_, static_cast<std::size_t>(k - begin_));
  ++lineNumber_;
  // The bits are taken from the lowest up; the byte tests only steer
  // branches, which a text of one kind of line end keeps predicted.
  ends &= ends - 1;
  begin_ = k + 1;
  if (b[k] == '\r' && b[k + 1] == '\n') {
    ++begin_;
    ends &= ends - 1;  // the LF's bit, the next one up when it is in this window
    if (begin_ % kMaskBytes == 1) quick_ = false;  // it opened the next window: found afresh
  }
  quickWindow_ = window;
  quickEnds_ = ends;
  return true;
}

}  // namespace zeb
