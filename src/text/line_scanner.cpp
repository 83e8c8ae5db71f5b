#include "text/line_scanner.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/text_line.h"

namespace zeb {
namespace {

// Large enough that a refill is rare next to the lines it serves, and always
// more than the longest line handed out whole.
constexpr long kBlockSize = 512 * 1024;
static_assert(kBlockSize > 2 * kLongestScannedLine);
// Each read asks for this much, so that a failing read loses no more than the
// file's own buffer would.
constexpr long kReadSize = 64 * 1024;

// The line-end bytes among the 64 at `p`, one bit each: LF, and CR too when
// `withCr`. SSE2 is part of every x86-64, so no check of the CPU is needed.
std::uint64_t LineEndMask(const char* p, bool withCr) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8(withCr ? '\r' : '\n');
  std::uint64_t mask = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
    mask |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(hit))) << (16 * i);
  }
  return mask;
#else
  std::uint64_t mask = 0;
  for (int i = 0; i < 64; ++i)
    if (p[i] == '\n' || (withCr && p[i] == '\r')) mask |= std::uint64_t{1} << i;
  return mask;
#endif
}

// The LFs among the 64 bytes at `p` that follow a CR (`crBefore`: the byte
// before `p` is one), one bit each: the ends of CR LF pairs.
std::uint64_t CrLfEndMask(const char* p, bool crBefore) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  std::uint64_t lfs = 0;
  std::uint64_t crs = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    lfs |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << (16 * i);
    crs |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)))) << (16 * i);
  }
#else
  std::uint64_t lfs = 0;
  std::uint64_t crs = 0;
  for (int i = 0; i < 64; ++i) {
    if (p[i] == '\n') lfs |= std::uint64_t{1} << i;
    if (p[i] == '\r') crs |= std::uint64_t{1} << i;
  }
#endif
  return lfs & ((crs << 1) | (crBefore ? 1u : 0u));
}

}  // namespace

// The block has room past its end for the last 64-byte look.
LineScanner::LineScanner(File& file, LineRule rule)
    : file_(file), rule_(rule), block_(kBlockSize + kMaskBytes), masks_(kBlockSize / kMaskBytes + 1) {}

std::uint64_t LineScanner::MaskBeyond(long window) {
  const long at = window * kMaskBytes;
  // Windows are masked many at a time, in a loop the compiler can keep busy;
  // only windows whose bytes have all been read are kept.
  const long full = end_ & ~(kMaskBytes - 1);
  const long stop = std::min(full, std::max(at + kMaskBytes, masked_ + kMaskAhead));
  for (long b = masked_; b < stop; b += kMaskBytes) masks_[static_cast<std::size_t>(b / kMaskBytes)] = Mask(b);
  masked_ = std::max(masked_, stop);
  if (at < masked_) return masks_[static_cast<std::size_t>(window)];
  return Mask(at);  // the window that holds the end of the data
}

std::uint64_t LineScanner::Mask(long at) const {
  const char* p = block_.data() + at;
  if (rule_ == LineRule::kAnyLineEnd) return LineEndMask(p, true);
  return CrLfEndMask(p, at > 0 && p[-1] == '\r');
}

inline std::uint64_t LineScanner::MaskAt(long window) {
  return window * kMaskBytes < masked_ ? masks_[static_cast<std::size_t>(window)] : MaskBeyond(window);
}

inline long LineScanner::NextLineEndByte(long from) {
  if (from >= end_) return end_;
  long window = from / kMaskBytes;
  std::uint64_t ahead = MaskAt(window) & (~std::uint64_t{0} << (from % kMaskBytes));
  while (!ahead) {
    if (++window * kMaskBytes >= end_) return end_;
    ahead = MaskAt(window);
  }
  return std::min<long>(window * kMaskBytes + std::countr_zero(ahead), end_);
}

bool LineScanner::Refill() {
  if (atEnd_ || failed_) return false;
  const long unread = end_ - begin_;
  if (begin_ > 0) {
    if (unread > 0) std::memmove(block_.data(), block_.data() + begin_, unread);
    masked_ = 0;  // every byte moved
  }
  begin_ = 0;
  end_ = unread;
  const long got = file_.Read(block_.data() + end_, std::min(kReadSize, kBlockSize - end_));
  if (got < 0) {
    failed_ = true;
    return false;
  }
  if (got == 0) {
    atEnd_ = true;
    return false;
  }
  end_ += got;
  if (first_ && rule_ == LineRule::kAnyLineEnd) {
    first_ = false;
    if (end_ >= 3 && std::memcmp(block_.data(), "\xEF\xBB\xBF", 3) == 0) begin_ = 3;
  }
  return true;
}

long LineScanner::EndOfLine(long from) { return NextLineEndByte(from); }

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

long LineScanner::PieceLength(long limit) {
  // The first LF with its CR before it inside the piece; an LF at the piece's
  // first byte pairs with nothing.
  const long k = NextLineEndByte(begin_ + 1) - begin_;
  return k < limit ? k + 1 : limit;
}

bool LineScanner::NextPiece(std::string_view& piece) {
  while (end_ - begin_ < kLineBufferSize && Refill()) {
  }
  if (failed_ || begin_ == end_) return false;
  const long length = PieceLength(std::min<long>(end_ - begin_, kLineBufferSize));
  piece = std::string_view(block_.data() + begin_, static_cast<std::size_t>(length));
  begin_ += length;
  ++lineNumber_;
  return true;
}

bool LineScanner::NextWanted(std::string_view& piece, const std::array<bool, 256>& wanted) {
  for (;;) {
    while (end_ - begin_ < kLineBufferSize && Refill()) {
    }
    if (failed_ || begin_ == end_) return false;
    const char* p = block_.data() + begin_;
    const long limit = std::min<long>(end_ - begin_, kLineBufferSize);
    const long length = PieceLength(limit);
    ++lineNumber_;
    if (wanted[static_cast<unsigned char>(p[0])] || (length >= 2 && p[0] == '\r' && p[1] == '\n')) {
      piece = std::string_view(p, static_cast<std::size_t>(length));
      begin_ += length;
      return true;
    }
    begin_ += length;
  }
}

bool LineScanner::Next(std::string_view& line) {
  if (rule_ == LineRule::kCrLfPieces) return NextPiece(line);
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
