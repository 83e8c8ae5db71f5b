#include "upgrade_check.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/posix_file_system.h"
#include "recording_services.h"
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

  PosixFileSystem files;
  RecordingServices services;
  const RunContext context{files, services, {}, {}};
  const Status upgraded = upgrade.upgrade(context, settingsDir + "/zebconv.ini", collection);
  ZEB_FUZZ_CHECK(upgraded.ok(), upgraded.ToString());
  ZEB_FUZZ_CHECK(services.messages.empty(), "a message for an existing file");

  const Bytes bytes = ReadWholeFile(collection);
  const bool leftAlone = old.size() < upgrade.header.size() ||
                         std::equal(upgrade.header.begin(), upgrade.header.end(), old.begin());
  if (leftAlone) {
    ZEB_FUZZ_CHECK(bytes == old, "a file that needs no upgrade was changed");
  } else {
    const Bytes expected = upgrade.expected(old);
    ZEB_FUZZ_CHECK(bytes == expected, std::to_string(bytes.size()) + " bytes, " +
                                             std::to_string(expected.size()) + " predicted");
  }
  ZEB_FUZZ_CHECK(EntriesOf(settingsDir).empty(), "the work file is left");
  ZEB_FUZZ_CHECK(EntriesOf(dataDir) == std::vector<std::string>{upgrade.collectionName},
                 "a temporary file is left beside the collection");
}

}  // namespace zeb::fuzz
