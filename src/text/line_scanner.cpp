#include "text/line_scanner.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZEB_SCAN_AVX2 1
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

// The line-end bits of the windows from `from` to `to` (multiples of 64) of
// `block`, into masks[from / 64] on: under the own rule only the LFs of CR LF
// pairs, else every LF and CR.
void MaskWindowsPortably(const char* block, long from, long to, bool crLfPairs, std::uint64_t* masks) {
  for (long at = from; at < to; at += 64)
    masks[at / 64] = crLfPairs ? CrLfEndMask(block + at, at > 0 && block[at - 1] == '\r')
                               : LineEndMask(block + at, true);
}

#if defined(ZEB_SCAN_AVX2)
__attribute__((target("avx2"))) std::uint64_t BitsOf(__m256i hit) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(hit)));
}

// The same, 32 bytes to a compare, for processors that have them.
__attribute__((target("avx2"))) void MaskWindowsAvx2(const char* block, long from, long to, bool crLfPairs,
                                                     std::uint64_t* masks) {
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i cr = _mm256_set1_epi8('\r');
  for (long at = from; at < to; at += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + at + 32));
    const std::uint64_t lfs = BitsOf(_mm256_cmpeq_epi8(low, lf)) | BitsOf(_mm256_cmpeq_epi8(high, lf)) << 32;
    const std::uint64_t crs = BitsOf(_mm256_cmpeq_epi8(low, cr)) | BitsOf(_mm256_cmpeq_epi8(high, cr)) << 32;
    const std::uint64_t crBefore = at > 0 && block[at - 1] == '\r' ? 1 : 0;
    masks[at / 64] = crLfPairs ? lfs & ((crs << 1) | crBefore) : lfs | crs;
  }
}
#endif

using MaskWindows = void (*)(const char*, long, long, bool, std::uint64_t*);

// Chosen once, by what the processor running the program can do.
const MaskWindows kMaskWindows = [] {
#if defined(ZEB_SCAN_AVX2)
  if (__builtin_cpu_supports("avx2")) return &MaskWindowsAvx2;
#endif
  return &MaskWindowsPortably;
}();

}  // namespace

// The block has room past its end for the last 64-byte look.
LineScanner::LineScanner(File& file, LineRule rule)
    : file_(file),
      rule_(rule),
      block_(std::make_unique_for_overwrite<char[]>(kBlockSize + kMaskBytes)),
      masks_(std::make_unique_for_overwrite<std::uint64_t[]>(kBlockSize / kMaskBytes + 1)) {
  // The window that holds the end of the text is masked whole: its bytes past
  // the end are kept defined (and no line end).
  std::memset(block_.get(), 0, kMaskBytes);
}

std::uint64_t LineScanner::MaskBeyond(long window) {
  const long at = window * kMaskBytes;
  // Windows are masked many at a time, in a loop the compiler can keep busy;
  // only windows whose bytes have all been read are kept.
  const long full = end_ & ~(kMaskBytes - 1);
  const long stop = std::min(full, std::max(at + kMaskBytes, masked_ + kMaskAhead));
  if (stop > masked_) kMaskWindows(block_.get(), masked_, stop, rule_ == LineRule::kCrLfPieces, masks_.get());
  masked_ = std::max(masked_, stop);
  if (at < masked_) return masks_[static_cast<std::size_t>(window)];
  return Mask(at);  // the window that holds the end of the data
}

std::uint64_t LineScanner::Mask(long at) const {
  const char* p = block_.get() + at;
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
    if (unread > 0) std::memmove(block_.get(), block_.get() + begin_, unread);
    masked_ = 0;  // every byte moved
  }
  begin_ = 0;
  end_ = unread;
  const long got = file_.Read(block_.get() + end_, std::min(kReadSize, kBlockSize - end_));
  if (got < 0) {
    failed_ = true;
    return false;
  }
  if (got == 0) {
    atEnd_ = true;
    return false;
  }
  end_ += got;
  std::memset(block_.get() + end_, 0, kMaskBytes);
  // The byte order mark is looked for once the text's first three bytes are
  // in (a read may bring fewer), before any line is handed out.
  if (first_ && rule_ == LineRule::kAnyLineEnd && (end_ >= 3 || lineNumber_ > 0)) {
    first_ = false;
    if (lineNumber_ == 0 && std::memcmp(block_.get(), "\xEF\xBB\xBF", 3) == 0) begin_ = 3;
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
  piece = std::string_view(block_.get() + begin_, static_cast<std::size_t>(length));
  begin_ += length;
  ++lineNumber_;
  return true;
}

// The wanted pieces are found in two ways. While at least a whole piece's
// worth of bytes is in the block, every piece is whole there, and the loop
// walks the line-end bits from one piece to the next, looking only at each
// piece's first two bytes. Near the block's end, where a piece may run on into
// the next read, it goes a piece at a time with a refill before each.
template <typename Wanted>
bool LineScanner::NextWantedBy(std::string_view& piece, const Wanted& wanted) {
  for (;;) {
    while (end_ - begin_ < kLineBufferSize && Refill()) {
    }
    if (failed_ || begin_ == end_) return false;
    const char* b = block_.get();
    if (end_ - begin_ < kLineBufferSize) {  // the text's last bytes
      const long length = PieceLength(end_ - begin_);
      const auto first = static_cast<unsigned char>(b[begin_]);
      const auto second = static_cast<unsigned char>(length > 1 ? b[begin_ + 1] : '\0');
      const long start = begin_;
      begin_ += length;
      ++lineNumber_;
      if ((first == '\r' && second == '\n') || wanted(first, second)) {
        piece = std::string_view(b + start, static_cast<std::size_t>(length));
        return true;
      }
      continue;
    }
    const long last = end_ - kLineBufferSize;  // the last start of a piece that is whole in the block
    long pos = begin_;
    long window = (pos + 1) / kMaskBytes;
    std::uint64_t bits = MaskAt(window) & (~std::uint64_t{0} << ((pos + 1) % kMaskBytes));
    while (pos <= last) {
      // The piece's end: the first line-end bit after its first byte, unless
      // that lies beyond a piece's length.
      long length = kLineBufferSize;
      for (;;) {
        if (bits) {
          const long k = window * kMaskBytes + std::countr_zero(bits);
          if (k - pos < kLineBufferSize) {
            length = k - pos + 1;
            bits &= bits - 1;  // the byte after an LF is no LF of a CR LF
          }
          break;
        }
        if (++window * kMaskBytes >= pos + kLineBufferSize) break;
        bits = MaskAt(window);
      }
      const auto first = static_cast<unsigned char>(b[pos]);
      const auto second = static_cast<unsigned char>(b[pos + 1]);
      const long start = pos;
      pos += length;
      ++lineNumber_;
      if ((first == '\r' && second == '\n') || wanted(first, second)) {
        begin_ = pos;
        piece = std::string_view(b + start, static_cast<std::size_t>(length));
        return true;
      }
      if (length == kLineBufferSize) {  // a long line goes on: its next piece searches afresh
        window = (pos + 1) / kMaskBytes;
        bits = pos <= last ? MaskAt(window) & (~std::uint64_t{0} << ((pos + 1) % kMaskBytes)) : 0;
      }
    }
    begin_ = pos;
  }
}

bool LineScanner::NextWanted(std::string_view& piece, const std::array<bool, 256>& wanted) {
  return NextWantedBy(piece, [&wanted](unsigned char first, unsigned char) { return wanted[first]; });
}

bool LineScanner::NextWanted(std::string_view& piece, const LineStarts& wanted) {
  return NextWantedBy(piece, wanted);
}

// The quick way is open when nothing is pending: the next line begins at
// begin_, in the block, and its first window's bits can be taken from begin_.
void LineScanner::PrepareQuickLines() {
  quick_ = rule_ == LineRule::kAnyLineEnd && !cut_ && !skipping_ && !pendingLf_ && begin_ < end_;
  if (!quick_) return;
  quickWindow_ = begin_ / kMaskBytes;
  quickEnds_ = (quickWindow_ + 1) * kMaskBytes <= masked_
                   ? masks_[static_cast<std::size_t>(quickWindow_)] & (~std::uint64_t{0} << (begin_ % kMaskBytes))
                   : 0;
  if (!quickEnds_ && (quickWindow_ + 1) * kMaskBytes > masked_) quick_ = false;
}

bool LineScanner::NextLine(std::string_view& line) {
  quick_ = false;
  if (rule_ == LineRule::kCrLfPieces) return NextPiece(line);
  const bool found = NextLineSlowly(line);
  if (found) PrepareQuickLines();
  return found;
}

bool LineScanner::NextLineSlowly(std::string_view& line) {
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
        line = std::string_view(block_.get() + begin_, kLongestScannedLine);
        cut_ = true;
      } else {
        line = std::string_view(block_.get() + begin_, static_cast<std::size_t>(k - begin_));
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
      line = std::string_view(block_.get() + begin_, kLongestScannedLine);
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
