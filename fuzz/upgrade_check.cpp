/*
 * Runs an upgrade on real files in the scratch directory and compares the result with a model's
 * prediction. The settings and the collection get separate directories, so a leftover in either
 * one can be told apart.
 */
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
  // Leftovers from an earlier input would otherwise fail the directory checks at the end.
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
  const RunResult upgraded = upgrade.upgrade(context, settingsDir + "/zebconv.ini", collection);
  // A file that cannot be in the old layout is refused; nothing else may fail.
  ZEB_FUZZ_CHECK(upgraded.ok() || upgraded.outcome == RunOutcome::kRefused,
                 DescribeRunResult(upgraded));
  ZEB_FUZZ_CHECK(services.messages.empty(), "a message for an existing file");

  const Bytes bytes = ReadWholeFile(collection);
  // The size test must come first: std::equal reads as many bytes from the old file as the header
  // has. The model is asked only about files that pass both tests.
  const bool leftAlone = old.size() < upgrade.header.size() ||
                         std::equal(upgrade.header.begin(), upgrade.header.end(), old.begin());
  const std::optional<Bytes> expected = leftAlone ? std::nullopt : upgrade.expected(old);
  if (!expected) {
    ZEB_FUZZ_CHECK(bytes == old, "a file that needs no upgrade, or is none to upgrade, was changed");
  } else {
    ZEB_FUZZ_CHECK(bytes == *expected, std::to_string(bytes.size()) + " bytes, " +
                                           std::to_string(expected->size()) + " predicted");
  }
  ZEB_FUZZ_CHECK(EntriesOf(settingsDir).empty(), "the work file is left");
  ZEB_FUZZ_CHECK(EntriesOf(dataDir) == std::vector<std::string>{upgrade.collectionName},
                 "a temporary file is left beside the collection");
}

bool NearlyTheHeader(const Bytes& file, const Bytes& header) {
  // Each comparison adds 0 or 1, over the shorter of the two lengths. A file shorter than the
  // header gives false even when all its bytes match.
  std::size_t differing = 0;
  for (std::size_t i = 0; i < header.size() && i < file.size(); ++i) differing += file[i] != header[i];
  return file.size() >= header.size() && differing <= 2;
}

}  // namespace zeb::fuzz
