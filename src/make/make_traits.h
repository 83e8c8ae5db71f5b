#pragma once
// What the code written once over a kind's problem type asks of the kind's
// maker: each kind specialises MakeTraits for its problem type in its own
// folder (zolmar/make/zolmar_make_traits.h, nukanuka/make/...), and
// kinds/make/kinds_make.h brings every specialisation in. Members:
//   Options                        what one kind's request asks for
//   Maker                          made from (options, seed); Make(made, cancel)
//   ReadOptions(words, options)    the kind's options of `make`: "" or the usage error
//   OptionsForBoard(w, h)          the options of a problem on a board of w x h cells
//   Refusal(options)               why no problem can be made, or "" when one can be tried
//   Next(maker, problem, cancel)   the maker's next problem, as the text reader stores one
//   GaveUpMessage(options)         what MakeOutcome::kGaveUp means for the options

namespace zeb {

template <class Problem>
struct MakeTraits;

}  // namespace zeb
