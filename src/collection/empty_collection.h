#pragma once
// Creating an empty collection, the same steps for both kinds: whatever is at
// the path goes, then the header and one empty slot after another are
// written in place. A failure is shown (E01 to E03, create_failure.h) when
// asked, and what was written stays, as it always has.

#include <cstdint>
#include <span>
#include <string>

#include "collection/create_failure.h"
#include "platform/status.h"
#include "settings/run_context.h"

namespace zeb {

// What an empty collection of a kind holds.
struct EmptyCollection {
  std::span<const std::uint8_t> header;
  int slots;
  std::span<const std::uint8_t> emptySlot;  // the bytes of one empty slot
  CreateFailure slotFailure;                // what a failed slot is shown as
};

// Replaces whatever is at `path` with `empty`. ok, or the cause; with
// `reportFailures`, a failure is also shown.
Status CreateEmptyCollection(const RunContext& context, const std::string& path, bool reportFailures,
                             const EmptyCollection& empty);

}  // namespace zeb
