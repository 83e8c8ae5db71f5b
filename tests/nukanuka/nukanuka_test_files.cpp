/*
 * Turns problems into collection bytes and collection bytes back into problems, so that tests can
 * set their input byte for byte and compare output record by record. RecordBytes is the shared
 * encoder: both collection builders append its result, and ParseVersion2 reads the same order of
 * presence, width, height and cells. A record stores no length, so the next one is found from
 * width times height. The functions at the end let GoogleTest compare and print records.
 */
#include "nukanuka_test_files.h"

#include <ostream>

#include "nukanuka/nukanuka_file.h"

namespace zeb::test {

NukaNukaProblem Problem(int width, int height, Bytes cells, std::uint16_t presence) {
  NukaNukaProblem problem;
  problem.presence = presence;
  // The casts keep the low eight bits, so 256 would become 0. The number of cells is not compared
  // with width times height.
  problem.width = static_cast<std::uint8_t>(width);
  problem.height = static_cast<std::uint8_t>(height);
  problem.cells = std::move(cells);
  return problem;
}

Bytes RecordBytes(const NukaNukaProblem& problem) {
  Bytes bytes = {static_cast<std::uint8_t>(problem.presence & 0xff),
                 static_cast<std::uint8_t>(problem.presence >> 8), problem.width, problem.height};
  bytes.insert(bytes.end(), problem.cells.begin(), problem.cells.end());
  return bytes;
}

Bytes Version2Collection(const std::vector<NukaNukaProblem>& records, bool fillTo50) {
  Bytes bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  for (const NukaNukaProblem& record : records) {
    const Bytes one = RecordBytes(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  if (fillTo50) {
    // Four zero bytes make a whole record: presence 0, size 0 x 0 and no cells. After two given
    // records, 48 of these follow.
    for (std::size_t n = records.size(); n < kNukaNukaSlots; ++n) bytes.insert(bytes.end(), 4, 0);
  }
  return bytes;
}

Bytes OldCollection(const std::vector<NukaNukaProblem>& records, bool wholeLastSlot) {
  Bytes bytes;
  for (std::size_t n = 0; n < records.size(); ++n) {
    // Pads to the start of slot n: nothing for slot 0, up to 10004 bytes for slot 1. A record
    // longer than its slot would be cut here.
    bytes.resize(n * kOldNukaNukaSlotSize, 0xEE);  // the unused rest of a slot is not copied
    const Bytes one = RecordBytes(records[n]);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  if (wholeLastSlot) bytes.resize(records.size() * kOldNukaNukaSlotSize, 0xEE);
  return bytes;
}

std::vector<NukaNukaProblem> ParseVersion2(const Bytes& bytes) {
  std::vector<NukaNukaProblem> records;
  if (bytes.size() < 16 ||
      !std::equal(kNukaNukaHeader.begin(), kNukaNukaHeader.end(), bytes.begin()))
    return records;
  std::size_t at = 16;
  while (at + 4 <= bytes.size()) {
    const std::size_t cells = std::size_t{bytes[at + 2]} * bytes[at + 3];
    if (at + 4 + cells > bytes.size()) break;
    records.push_back(Problem(bytes[at + 2], bytes[at + 3],
                              Bytes(bytes.begin() + at + 4, bytes.begin() + at + 4 + cells),
                              static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8)));
    // A 4 x 2 record at 16 takes 4 + 8 bytes, so the next one starts at 28.
    at += 4 + cells;
  }
  return records;
}

std::vector<NukaNukaProblem> PresentRecords(const std::vector<NukaNukaProblem>& records) {
  std::vector<NukaNukaProblem> present;
  for (const NukaNukaProblem& record : records) {
    if (record.presence != 0) present.push_back(record);
  }
  return present;
}

void WriteSettings(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteText(path, text);
}

std::string PrintRecord(const NukaNukaProblem& problem) {
  std::string text = "{presence " + std::to_string(problem.presence) + ", " +
                     std::to_string(problem.width) + " x " + std::to_string(problem.height) + ":";
  for (std::size_t i = 0; i < problem.cells.size(); ++i) {
    // The width test keeps the modulo from dividing by zero. A 2 x 1 record of 5 and 6 prints as
    // "{presence 1, 2 x 1: / 5 6}".
    if (problem.width && i % problem.width == 0) text += " /";
    text += " " + std::to_string(problem.cells[i]);
  }
  return text + "}";
}

}  // namespace zeb::test

namespace zeb {
bool operator==(const NukaNukaProblem& a, const NukaNukaProblem& b) {
  return a.presence == b.presence && a.width == b.width && a.height == b.height &&
         a.cells == b.cells;
}
void PrintTo(const NukaNukaProblem& problem, std::ostream* out) {
  *out << test::PrintRecord(problem);
}
}  // namespace zeb
