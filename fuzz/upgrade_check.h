#pragma once
// The property both upgrade targets check, for either kind.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "collection/run_result.h"
#include "fuzz_target.h"
#include "settings/run_context.h"

namespace zeb::fuzz {

struct UpgradeUnderTest {
  const std::array<std::uint8_t, 16>& header;  // of the version-2 layout
  std::string collectionName;                  // "c.zol", "c.nuk"
  std::function<RunResult(const RunContext& context, const std::string& settingsPath,
                          const std::string& collectionPath)>
      upgrade;
  // The version-2 form of an old file; nullopt when the file cannot be one.
  std::function<std::optional<Bytes>(const Bytes& old)> expected;
};

// True when the first bytes of `file` differ from `header` in two bytes at most.
bool NearlyTheHeader(const Bytes& file, const Bytes& header);

// Writes `old` as a collection, upgrades it with the work file in a settings
// directory of its own, and checks that the collection is exactly the
// expected version-2 file (or unchanged when shorter than the header, already
// in version 2, or no old file either), that no message was shown, and that neither
// directory holds anything else afterwards.
void CheckUpgrade(const UpgradeUnderTest& upgrade, const Bytes& old);

}  // namespace zeb::fuzz
