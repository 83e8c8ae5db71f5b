#include "upgrade_check.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/recording_services.h"
#include "scratch_dir.h"

namespace zeb::fuzz {

void CheckUpgrade(const UpgradeUnderTest& upgrade, const Bytes& old) {
  const ScratchDir& scratch = ScratchDir::Get();
  scratch.Clear();
  const std::string settingsDir = scratch.File("settings");
  const std::string dataDir = scratch.File("data");
  std::filesystem::create_directory(settingsDir);
  std::filesystem::create_directory(dataDir);
  const std::string collection = dataDir + "/" + upgrade.collectionName;
  WriteWholeFile(collection, old);

  ScopedRecordingServices services;
  upgrade.upgrade(settingsDir + "/zebconv.ini", collection);
  ZEB_FUZZ_CHECK(services.services.messages.empty(), "a message for an existing file");

  const Bytes upgraded = ReadWholeFile(collection);
  const bool leftAlone = old.size() < upgrade.header.size() ||
                         std::equal(upgrade.header.begin(), upgrade.header.end(), old.begin());
  if (leftAlone) {
    ZEB_FUZZ_CHECK(upgraded == old, "a file that needs no upgrade was changed");
  } else {
    const Bytes expected = upgrade.expected(old);
    ZEB_FUZZ_CHECK(upgraded == expected, std::to_string(upgraded.size()) + " bytes, " +
                                             std::to_string(expected.size()) + " predicted");
  }
  ZEB_FUZZ_CHECK(EntriesOf(settingsDir).empty(), "the work file is left");
  ZEB_FUZZ_CHECK(EntriesOf(dataDir) == std::vector<std::string>{upgrade.collectionName},
                 "a temporary file is left beside the collection");
}

}  // namespace zeb::fuzz
