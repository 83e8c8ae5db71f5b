#pragma once
// Material for the seed corpora: the real puzzle texts of the tests, and
// the text of sample collections in the layouts the writers make.

#include <functional>
#include <vector>

#include "fuzz_target.h"
#include "platform/file.h"
#include "text/text_sink.h"

namespace zeb::fuzz {

// Every text file in tests/data/real.
std::vector<Bytes> RealTexts();

// What a to-text run appends for `collection`: CR LF, then the text that
// `writeSlot` puts down for each of its `slots` slots.
using SlotWriter = std::function<void(TextSink& sink, File& collection, int slot)>;
Bytes TextOfSlots(const Bytes& collection, int slots, const SlotWriter& writeSlot);

// `prefix` (a target's choice bytes) followed by `body`.
Bytes Joined(Bytes prefix, const Bytes& body);

}  // namespace zeb::fuzz
