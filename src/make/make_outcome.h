#pragma once
// How a maker's attempt at one problem ended.

namespace zeb {

enum class MakeOutcome {
  kMade,       // a problem with exactly one solution
  kCancelled,  // the cancel flag was raised first
  kGaveUp,     // every try in the maker's budget failed; the options ask for too much
};

}  // namespace zeb
