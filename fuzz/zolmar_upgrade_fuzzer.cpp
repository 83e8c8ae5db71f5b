// The ZOLMAR upgrade on arbitrary old-layout bytes. The collection becomes
// exactly the version-2 file that the old records predict (one slot per whole
// record, at most 100), or stays byte for byte as it was when shorter than 16
// bytes or already in version 2; the work file is gone and nothing else is
// left beside the collection.

#include "fuzz_target.h"
#include "zolmar/zolmar_file.h"
#include "seed_inputs.h"
#include "upgrade_check.h"
#include "zolmar_model.h"
#include "zolmar_samples.h"

namespace zeb::fuzz {
namespace {

std::vector<Bytes> Seeds() {
  const Bytes full = SampleOldZolmarFile();
  const Bytes version2 = Joined(Bytes(kZolmarHeader.begin(), kZolmarHeader.end()), {8, 0, 8, 0});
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
  CheckUpgrade({kZolmarHeader, "c.zol", UpgradeZolmarFile, ExpectedZolmarUpgrade}, Bytes(data, data + size));
}

}  // namespace zeb::fuzz
