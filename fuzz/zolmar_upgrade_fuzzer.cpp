// The ZOLMAR upgrade on arbitrary old-layout bytes. The collection becomes
// exactly the version-2 file that the old records predict (one slot per whole
// record, at most 100), or stays byte for byte as it was when shorter than 16
// bytes or already in version 2; the work file is gone and nothing else is
// left beside the collection.

#include <filesystem>
#include <string>

#include "fuzz_target.h"
#include "platform/recording_services.h"
#include "scratch_dir.h"
#include "zolmar/zolmar_file.h"
#include "zolmar_model.h"
#include "zolmar_samples.h"

namespace zeb::fuzz {
namespace {

std::vector<Bytes> Seeds() {
  const Bytes full = SampleOldZolmarFile();
  Bytes version2(kZolmarHeader.begin(), kZolmarHeader.end());
  version2.insert(version2.end(), {8, 0, 8, 0});
  return {
      full,
      Bytes(full.begin(), full.begin() + 1000),  // 21 whole records and 13 bytes over
      Bytes(full.begin(), full.begin() + 10),
      version2,
      Bytes(4800, 0x08),
  };
}

}  // namespace

ZEB_FUZZ_TARGET(zolmar_upgrade_fuzzer, Seeds) {
  const Bytes old(data, data + size);
  const ScratchDir& scratch = ScratchDir::Get();
  scratch.Clear();
  const std::string settingsDir = scratch.File("settings");
  const std::string dataDir = scratch.File("data");
  std::filesystem::create_directory(settingsDir);
  std::filesystem::create_directory(dataDir);
  const std::string collection = dataDir + "/c.zol";
  WriteWholeFile(collection, old);

  ScopedRecordingServices services;
  UpgradeZolmarFile(settingsDir + "/zebconv.ini", collection);
  ZEB_FUZZ_CHECK(services.services.messages.empty(), "a message for an existing file");

  const Bytes upgraded = ReadWholeFile(collection);
  const bool leftAlone = old.size() < kZolmarHeader.size() ||
                         std::equal(kZolmarHeader.begin(), kZolmarHeader.end(), old.begin());
  if (leftAlone) {
    ZEB_FUZZ_CHECK(upgraded == old, "a file that needs no upgrade was changed");
  } else {
    const Bytes expected = ExpectedZolmarUpgrade(old);
    ZEB_FUZZ_CHECK(upgraded == expected, std::to_string(upgraded.size()) + " bytes, " +
                                             std::to_string(expected.size()) + " predicted");
  }
  ZEB_FUZZ_CHECK(EntriesOf(settingsDir).empty(), "the work file is left");
  ZEB_FUZZ_CHECK(EntriesOf(dataDir) == std::vector<std::string>{"c.zol"},
                 "a temporary file is left beside the collection");
}

}  // namespace zeb::fuzz
