#pragma once
// The makers' source of chance. The engine's sequence is fixed by the C++
// standard, and the draws below are our own (the library's distributions
// and std::shuffle may differ between standard libraries), so one seed
// makes the same problems wherever zebconv is built.

#include <cstdint>
#include <random>
#include <utility>

namespace zeb {

class MakeRandom {
 public:
  explicit MakeRandom(std::uint64_t seed) : engine_(seed) {}

  // A number from 0 to n - 1; n > 0.
  int Below(int n) {
    return static_cast<int>((static_cast<unsigned __int128>(engine_()) * static_cast<unsigned>(n)) >> 64);
  }

  // The elements of [first, last) in a random order.
  template <class It>
  void Shuffle(It first, It last) {
    for (auto n = last - first; n > 1; --n) std::swap(first[n - 1], first[Below(static_cast<int>(n))]);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace zeb
