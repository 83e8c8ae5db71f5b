// The NukaNuka upgrade on arbitrary old-layout bytes. The collection becomes
// exactly the version-2 file that the old layout predicts (slots past width
// 100 or 10000 cells as empty records, the copy ending where the old data
// ends), or stays byte for byte as it was when shorter than 16 bytes or
// already in version 2; the work file is gone and nothing else is left.
//
// An input is either the old file itself or, to reach all 50 slots of 10004
// bytes from a short input, a list of slots laid out at their offsets.

#include <algorithm>

#include "fuzz_target.h"
#include "input_reader.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka_model.h"
#include "upgrade_check.h"

namespace zeb::fuzz {
namespace {

constexpr std::uint8_t kLaidOut = 1;

Bytes LaidOutSlots(InputReader& in) {
  const unsigned slots = 1 + in.Below(kNukaNukaSlots);  // one more than 50: data past the slots
  const std::uint8_t fill = in.Byte();
  Bytes old(slots * kOldNukaNukaSlotSize, fill);
  for (unsigned n = 0; n < slots && !in.AtEnd(); ++n) {
    const Bytes header = in.Take(4);
    const std::size_t cells = header.size() == 4 ? std::size_t{header[2]} * header[3] : 0;
    const std::size_t wanted = std::min<std::size_t>({cells, in.Below(0xffff), kOldNukaNukaSlotSize - 4});
    const Bytes body = in.Take(wanted);
    auto at = old.begin() + static_cast<long>(n * kOldNukaNukaSlotSize);
    at = std::copy(header.begin(), header.end(), at);
    std::copy(body.begin(), body.end(), at);
  }
  old.resize(old.size() - std::min<std::size_t>(old.size(), in.Below(0xffff)));
  return old;
}

Bytes SeedSlots(const std::vector<Bytes>& records, std::uint8_t cut) {
  Bytes seed = {kLaidOut, static_cast<std::uint8_t>(records.size() - 1), 0xee};
  for (const Bytes& record : records) {
    seed.insert(seed.end(), record.begin(), record.begin() + 4);
    const std::size_t cells = record.size() - 4;
    seed.insert(seed.end(), {static_cast<std::uint8_t>(cells >> 8), static_cast<std::uint8_t>(cells)});
    seed.insert(seed.end(), record.begin() + 4, record.end());
  }
  seed.insert(seed.end(), {0, cut});
  return seed;
}

std::vector<Bytes> Seeds() {
  Bytes raw = {0};
  Bytes slot(kOldNukaNukaSlotSize, 0);
  slot[0] = 1;
  slot[2] = 4;
  slot[3] = 2;
  const Bytes cells = {1, 200, 100, 0, 15, 150, 0, 72};
  std::copy(cells.begin(), cells.end(), slot.begin() + 4);
  for (int n = 0; n < 3; ++n) raw.insert(raw.end(), slot.begin(), slot.end());
  Bytes wide100(4 + 100 * 2, 7);
  wide100[0] = 0;  // absent, but its cells are kept
  wide100[1] = 0;
  wide100[2] = 100;
  wide100[3] = 2;
  return {
      raw,
      {0, 'n', 'u', 'k', 'a', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
      SeedSlots({{1, 0, 4, 2, 1, 200, 100, 0, 15, 150, 0, 72}, wide100, {1, 0, 101, 1, 5}, {1, 0, 100, 101}}, 0),
      SeedSlots(std::vector<Bytes>(50, Bytes{1, 0, 1, 1, 42}), 10),
  };
}

}  // namespace

ZEB_FUZZ_TARGET(nukanuka_upgrade_fuzzer, Seeds) {
  InputReader in(data, size);
  const Bytes old = (in.Byte() & kLaidOut) ? LaidOutSlots(in) : in.Rest();

  CheckUpgrade({kNukaNukaHeader, "c.nuk", UpgradeNukaNukaFile, ExpectedNukaNukaUpgrade}, old);
}

}  // namespace zeb::fuzz
