#pragma once
// Takes the choices of one fuzz input from its front, and its payload from
// whatever is left. Taking past the end gives zeros, so every input is valid.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_target.h"

namespace zeb::fuzz {

class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
  // A value from 0 to `max`, from as few bytes as that needs.
  unsigned Below(unsigned max) {
    unsigned value = Byte();
    if (max > 0xff) value = value << 8 | Byte();
    return max == 0 ? 0 : value % (max + 1);
  }
  bool Flag() { return Byte() & 1; }
  // Up to `count` bytes (fewer at the end of the input).
  Bytes Take(std::size_t count) {
    const std::size_t n = std::min(count, size_ - position_);
    Bytes bytes(data_ + position_, data_ + position_ + n);
    position_ += n;
    return bytes;
  }
  // A string of up to `max` bytes, its length taken first.
  std::string String(std::size_t max) {
    const Bytes bytes = Take(Below(static_cast<unsigned>(max)));
    return std::string(bytes.begin(), bytes.end());
  }
  Bytes Rest() { return Take(size_ - position_); }
  bool AtEnd() const { return position_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace zeb::fuzz
