#pragma once
// Lines of a text file of any origin: LF, CR LF or CR ends a line (also mixed
// in one file), a last line without a line end counts, and a UTF-8 byte order
// mark at the start is dropped. Bytes are handed on as they stand (UTF-8 and
// Shift-JIS alike): every public format is ASCII where it carries cells.
//
// The file is read in large blocks and each line comes back as a view into the
// block, so a line costs one search for its end and no copy. Memory stays
// bounded by the block: a line longer than kLongestScannedLine comes back cut
// to that length (cut() tells), the rest of it is passed over.

#include <string_view>
#include <vector>

#include "platform/file.h"

namespace zeb {

inline constexpr long kLongestScannedLine = 64 * 1024;

class LineScanner {
 public:
  explicit LineScanner(File& file);
  LineScanner(const LineScanner&) = delete;
  LineScanner& operator=(const LineScanner&) = delete;

  // The next line, without its line end; valid until the next call. false at
  // the end of the text, or when a read failed (failed() then tells).
  bool Next(std::string_view& line);

  long lineNumber() const { return lineNumber_; }  // of the line last returned, from 1
  bool failed() const { return failed_; }
  bool cut() const { return cut_; }  // the line last returned was longer than the bound

 private:
  bool Refill();  // moves the unread bytes to the front and reads more; false at the end or on failure
  long EndOfLine(long from);  // offset of the first CR or LF at or after `from`, or end_
  void ConsumeLineEnd(long k);  // steps over the line end at `k`
  bool SkipRestOfLine();        // passes over the rest of a cut line; false on a read failure

  File& file_;
  std::vector<char> block_;
  long begin_ = 0;  // first unread byte
  long end_ = 0;    // one past the last byte read
  bool atEnd_ = false;
  bool failed_ = false;
  bool cut_ = false;
  bool first_ = true;
  bool skipping_ = false;   // the line last returned was cut; its rest is still to pass over
  long nextLf_ = -1;        // the next LF at or after the last search, end_ when none
  bool pendingLf_ = false;  // the last line ended in CR at the block's end; an LF may follow
  long lineNumber_ = 0;
};

}  // namespace zeb
