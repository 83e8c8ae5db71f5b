#include "formats/line_scanner.h"

#include <algorithm>
#include <cstring>

namespace zeb {
namespace {

// Large enough that a refill is rare next to the lines it serves, and always
// more than the longest line handed out whole.
constexpr long kBlockSize = 512 * 1024;
static_assert(kBlockSize > 2 * kLongestScannedLine);

}  // namespace

LineScanner::LineScanner(File& file) : file_(file), block_(kBlockSize) {}

bool LineScanner::Refill() {
  if (atEnd_ || failed_) return false;
  const long unread = end_ - begin_;
  if (begin_ > 0 && unread > 0) std::memmove(block_.data(), block_.data() + begin_, unread);
  begin_ = 0;
  end_ = unread;
  nextLf_ = -1;
  const long got = file_.Read(block_.data() + end_, kBlockSize - end_);
  if (got < 0) {
    failed_ = true;
    return false;
  }
  if (got == 0) {
    atEnd_ = true;
    return false;
  }
  end_ += got;
  if (first_) {
    first_ = false;
    if (end_ >= 3 && std::memcmp(block_.data(), "\xEF\xBB\xBF", 3) == 0) begin_ = 3;
  }
  return true;
}

long LineScanner::EndOfLine(long from) {
  // The next LF is found once and remembered, so that a file whose lines end
  // in CR alone is not searched to its end for every line; a CR can only end
  // the line before that LF, so its search stays within the line.
  const char* data = block_.data();
  if (nextLf_ < from) {
    const void* lf = std::memchr(data + from, '\n', static_cast<std::size_t>(end_ - from));
    nextLf_ = lf ? static_cast<const char*>(lf) - data : end_;
  }
  const void* cr = std::memchr(data + from, '\r', static_cast<std::size_t>(nextLf_ - from));
  return cr ? static_cast<const char*>(cr) - data : nextLf_;
}

bool LineScanner::SkipRestOfLine() {
  for (;;) {
    const long k = EndOfLine(begin_);
    if (k < end_) {
      ConsumeLineEnd(k);
      skipping_ = false;
      return true;
    }
    begin_ = end_;
    if (!Refill()) {
      skipping_ = false;
      return !failed_;
    }
  }
}

void LineScanner::ConsumeLineEnd(long k) {
  if (block_[k] == '\r') {
    if (k + 1 < end_) {
      begin_ = block_[k + 1] == '\n' ? k + 2 : k + 1;
    } else {
      begin_ = k + 1;
      pendingLf_ = true;  // the LF of this CR LF may open the next block
    }
  } else {
    begin_ = k + 1;
  }
}

bool LineScanner::Next(std::string_view& line) {
  cut_ = false;
  if (skipping_ && !SkipRestOfLine()) return false;
  if (begin_ == end_ && !Refill()) return false;
  if (pendingLf_) {
    pendingLf_ = false;
    if (block_[begin_] == '\n' && ++begin_ == end_ && !Refill()) return false;
  }
  for (;;) {
    const long k = EndOfLine(begin_);
    if (k < end_ || atEnd_) {
      if (k - begin_ > kLongestScannedLine) {
        line = std::string_view(block_.data() + begin_, kLongestScannedLine);
        cut_ = true;
      } else {
        line = std::string_view(block_.data() + begin_, static_cast<std::size_t>(k - begin_));
      }
      if (k < end_) {
        ConsumeLineEnd(k);
      } else {
        begin_ = end_;
      }
      ++lineNumber_;
      return true;
    }
    if (end_ - begin_ > kLongestScannedLine) {
      // Too long to hold whole: its start stands for it, the rest is passed over.
      line = std::string_view(block_.data() + begin_, kLongestScannedLine);
      cut_ = true;
      skipping_ = true;
      begin_ = end_;  // nothing in the block belongs to a later line
      ++lineNumber_;
      return true;
    }
    if (!Refill()) {
      if (failed_) return false;
      // atEnd_ now: the loop hands out the last line.
    }
  }
}

}  // namespace zeb
