#pragma once
// The makers' source of chance. The engine's sequence is fixed by the C++
// standard, and the draws below are our own (the library's distributions
// and std::shuffle may differ between standard libraries), so one seed
// makes the same problems wherever zebconv is built.

#include <cstdint>
#include <random>
#include <utility>

namespace zeb {

// The seed of problem `index` (from 0) of a run started with `seed`: the
// index-th number of the splitmix64 sequence that starts at `seed` (the
// state advanced by 0x9e3779b97f4a7c15 index + 1 times, then mixed). Each
// problem has a stream of its own, so that problem i does not depend on the
// problems before it and a run makes the same problems in any order, on any
// number of threads. Fixed: changing it changes what every seed makes.
constexpr std::uint64_t ProblemSeed(std::uint64_t seed, std::uint64_t index) {
  std::uint64_t z = seed + (index + 1) * 0x9e3779b97f4a7c15u;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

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
