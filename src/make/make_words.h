#pragma once
// The options of `make` as the command line was given them, for a kind's
// maker to read its own (--givens, --size, ...): the command line knows the
// words, each kind what they mean for it.

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "make/symmetry.h"

namespace zeb {

struct MakeWords {
  Symmetry symmetry = Symmetry::kNone;
  // The value of a valued option ("givens"), or nothing when it was not given.
  std::function<std::optional<std::string>(std::string_view option)> value;
  // Whether a flag ("minimal") was given.
  std::function<bool(std::string_view option)> flag;
};

// `text`, whole, as a number; nothing for anything else (a sign, a space, "").
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace zeb
