#pragma once
// The property both upgrade targets check, for either kind.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "fuzz_target.h"
#include "settings/run_context.h"

namespace zeb::fuzz {

struct UpgradeUnderTest {
  const std::array<std::uint8_t, 16>& header;  // of the version-2 layout
  std::string collectionName;                  // "c.zol", "c.nuk"
  std::function<Status(const RunContext& context, const std::string& settingsPath,
                       const std::string& collectionPath)>
      upgrade;
  std::function<Bytes(const Bytes& old)> expected;  // the version-2 form of an old file
};

// Writes `old` as a collection, upgrades it with the work file in a settings
// directory of its own, and checks that the collection is exactly the
// expected version-2 file (or unchanged when shorter than the header or
// already in version 2), that no message was shown, and that neither
// directory holds anything else afterwards.
void CheckUpgrade(const UpgradeUnderTest& upgrade, const Bytes& old);

}  // namespace zeb::fuzz
