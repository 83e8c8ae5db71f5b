/*
 * Finds offsets at which a text can be split between lines, and presents one range of a text as a
 * File. Neighbouring results of LineCuts serve as the `from` and `to` of a FilePiece. A piece's
 * Seek only notes the new position and the next Read moves the text there, so nothing else may
 * move that text between reads.
 */
#include "formats/text_pieces.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace zeb {
namespace {

// How far past a cut's first guess a line end is looked for.
constexpr long kLookFor = 64 * 1024;

}  // namespace

std::vector<FileOffset> LineCuts(File& text, int pieces) {
  const FileOffset size = text.Seek(0, SeekOrigin::kEnd);
  if (size < 0) return {};
  std::vector<FileOffset> cuts = {0};
  // Three bytes more than the search range, so that a LF at its very end still has the bytes after
  // it to check.
  std::vector<char> window(kLookFor + 3);
  for (int i = 1; i < pieces; ++i) {
    // For 1000 bytes and 4 pieces the guesses are 250, 500 and 750; a LF 20 bytes past 250 puts
    // the cut at 271.
    const FileOffset guess = size * i / pieces;
    // After a long line the last cut may lie past this guess: with a cut at 600, the guess 500 is
    // skipped, which keeps the cuts rising.
    if (guess <= cuts.back() || text.Seek(guess, SeekOrigin::kStart) != guess) continue;
    const long got = text.Read(window.data(), static_cast<long>(window.size()));
    if (got < 0) return {};
    const std::string_view seen(window.data(), static_cast<std::size_t>(got));
    // A LF with three bytes after it that are no byte order mark.
    for (std::size_t lf = seen.find('\n'); lf != std::string_view::npos && lf + 3 < seen.size();
         lf = seen.find('\n', lf + 1)) {
      if (seen.substr(lf + 1, 3) == "\xEF\xBB\xBF") continue;
      cuts.push_back(guess + static_cast<FileOffset>(lf) + 1);
      break;
    }
  }
  return cuts;
}

FilePiece::FilePiece(std::unique_ptr<File> text, FileOffset from, FileOffset to)
    : text_(std::move(text)), from_(from), to_(to) {}

long FilePiece::Read(void* buffer, long count) {
  if (!placed_) {
    if (text_->Seek(from_ + position_, SeekOrigin::kStart) < 0) {
      Fail(text_->error());
      return -1;
    }
    placed_ = true;
  }
  // Keeps the read inside the piece: from 100 to 150 at position 40, a count of 4096 becomes 10;
  // at or past the end it becomes 0.
  if (to_ >= 0) count = static_cast<long>(std::min<FileOffset>(count, std::max<FileOffset>(0, to_ - from_ - position_)));
  if (count == 0) return 0;
  const long got = text_->Read(buffer, count);
  if (got < 0) {
    Fail(text_->error());
    return -1;
  }
  position_ += got;
  return got;
}

long FilePiece::Write(const void*, long) {
  Fail(EBADF, "");
  return -1;
}

FileOffset FilePiece::Seek(FileOffset offset, SeekOrigin origin) {
  FileOffset base = 0;
  if (origin == SeekOrigin::kCurrent) base = position_;
  if (origin == SeekOrigin::kEnd) {
    if (to_ < 0) {
      const FileOffset end = text_->Seek(0, SeekOrigin::kEnd);
      // Measuring the end moved the text, so the next Read has to place it again, even if this
      // Seek fails.
      placed_ = false;
      if (end < 0) {
        Fail(text_->error());
        return -1;
      }
      base = end - from_;
    } else {
      base = to_ - from_;
    }
  }
  if (base + offset < 0) {
    Fail(EINVAL, "");
    return -1;
  }
  position_ = base + offset;
  placed_ = false;
  return position_;
}

Status FilePiece::Truncate(FileOffset) { return Status::Error(EBADF, ""); }
Status FilePiece::SetPermissions(unsigned) { return Status::Error(EBADF, ""); }

}  // namespace zeb
