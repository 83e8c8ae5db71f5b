/*
 * Connects the NukaNuka maker to code written over the problem type: command words become options,
 * a made grid becomes a present record, and giving up becomes a message. ReadOptions checks only
 * the form of the words; the bounds on the sides are left to Refusal.
 */
#include "nukanuka/make/nukanuka_make_traits.h"

#include <utility>

namespace zeb {
namespace {

// "WxH" (also "W×H"), each side a number.
bool ParseSize(const std::string& text, int& width, int& height) {
  std::size_t at = text.find_first_of("xX");
  // For "10x8", at is 2 and the height starts at 3. The "×" sign takes two bytes in UTF-8, hence
  // the 2 added in its branch.
  std::size_t after = at + 1;
  if (at == std::string::npos) {
    at = text.find("\u00d7");
    after = at + 2;
  }
  if (at == std::string::npos) return false;
  const auto w = WholeNumber<int>(std::string_view(text).substr(0, at));
  const auto h = WholeNumber<int>(std::string_view(text).substr(after));
  // Both sides must parse before either output is written, so a failed call leaves width and
  // height as they were.
  if (!w || !h) return false;
  width = *w;
  height = *h;
  return true;
}

}  // namespace

std::string MakeTraits<NukaNukaProblem>::ReadOptions(const MakeWords& words, Options& options) {
  if (words.value("givens")) return "--givens is for --kind zolmar";
  if (words.flag("minimal")) return "--minimal is for --kind zolmar";
  const auto size = words.value("size");
  if (!size) return "--kind nukanuka needs --size WxH";
  if (!ParseSize(*size, options.width, options.height)) return "--size is WxH, as 10x10";
  options.symmetry = words.symmetry;
  return "";
}

MakeOutcome MakeTraits<NukaNukaProblem>::Next(Maker& maker, NukaNukaProblem& problem,
                                              const std::atomic<bool>* cancel) {
  MadeNukaNuka made;
  const MakeOutcome outcome = maker.Make(made, cancel);
  if (outcome != MakeOutcome::kMade) return outcome;
  // Presence 0 would mark an empty slot.
  problem.presence = 1;
  // Sides that pass NukaNukaMakeRefusal are at most 100, so they fit a byte.
  problem.width = static_cast<std::uint8_t>(made.problem.width);
  problem.height = static_cast<std::uint8_t>(made.problem.height);
  problem.cells = std::move(made.problem.clues);
  return outcome;
}

std::string MakeTraits<NukaNukaProblem>::GaveUpMessage(const Options& o) {
  return "no " + std::to_string(o.width) + "\u00d7" + std::to_string(o.height) + " NukaNuka problem" +
         WithSymmetry(o.symmetry) + " was found in " + std::to_string(o.tries) + " grids";
}

}  // namespace zeb
