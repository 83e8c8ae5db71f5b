/*
 * Turns rows of characters or a single value into problems, lays those out as collection bytes,
 * and parses such bytes back into slots. Building and parsing keep to the same order: the header,
 * then per slot a status and, unless that is ZOL_STATUS_EMPTY, the cells. Old records are only
 * built here, not parsed. The comparison and printing at the end let test assertions work on whole
 * problems.
 */
#include "zolmar_test_files.h"

#include <algorithm>
#include <stdexcept>

#include "platform/shift_jis.h"
#include "zolmar/zolmar_file.h"

namespace zeb::test {
namespace {

// 'C' gives 2 + 11 = 13. '0' is rejected because a blank is '.', and 10, 20 and values above 29
// have no character, so tests set those directly.
std::uint8_t ValueOf(char c) {
  if (c == '.') return 0;
  if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'A' && c <= 'I') return static_cast<std::uint8_t>(c - 'A' + 11);
  if (c >= 'a' && c <= 'i') return static_cast<std::uint8_t>(c - 'a' + 21);
  throw std::invalid_argument(std::string("no cell character: ") + c);
}

// Low byte first whatever the host's byte order: 0x0102 becomes 02 01.
void AppendStatus(Bytes& bytes, std::uint16_t status) {
  bytes.push_back(static_cast<std::uint8_t>(status & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(status >> 8));
}

}  // namespace

ZolmarProblem ProblemOfRows(const std::vector<std::string>& rows, std::uint16_t status) {
  if (rows.size() != 9) throw std::invalid_argument("a problem has nine rows");
  ZolmarProblem problem;
  problem.status = status;
  for (int r = 0; r < 9; ++r) {
    if (rows[r].size() != 9) throw std::invalid_argument("a row has nine cells: " + rows[r]);
    for (int c = 0; c < 9; ++c) problem.cells[9 * r + c] = ValueOf(rows[r][c]);
  }
  return problem;
}

ZolmarProblem UniformProblem(std::uint8_t value, std::uint16_t status) {
  ZolmarProblem problem;
  problem.status = status;
  problem.cells.fill(value);
  return problem;
}

Bytes Version2Collection(const std::vector<Slot>& slots) {
  Bytes bytes(kZolmarHeader.begin(), kZolmarHeader.end());
  for (const Slot& slot : slots) {
    // An empty slot is its status alone, so later slots have no fixed offset. A problem passed in
    // must not carry ZOL_STATUS_EMPTY itself, or its cells would be read back as further slots.
    if (!slot) {
      AppendStatus(bytes, ZOL_STATUS_EMPTY);
      continue;
    }
    AppendStatus(bytes, slot->status);
    bytes.insert(bytes.end(), slot->cells.begin(), slot->cells.end());
  }
  return bytes;
}

Bytes FullCollection(const std::vector<ZolmarProblem>& problems) {
  std::vector<Slot> slots(problems.begin(), problems.end());
  // Pads with nullopt, and drops problems beyond kZolmarSlots.
  slots.resize(kZolmarSlots);
  return Version2Collection(slots);
}

// The status comes from the argument; problem.status is ignored. Each cell keeps only its low four
// bits: 3 and 11 pack to 0x3B, while 18 would be stored as 2.
Bytes OldRecord(std::uint16_t status, const ZolmarProblem& problem, std::uint8_t filler) {
  Bytes record;
  AppendStatus(record, status);
  for (int r = 0; r < 9; ++r) {
    const std::uint8_t* row = problem.cells.data() + 9 * r;
    for (int b = 0; b < 4; ++b)
      record.push_back(static_cast<std::uint8_t>(row[2 * b] << 4 | (row[2 * b + 1] & 0x0F)));
    record.push_back(static_cast<std::uint8_t>(row[8] << 4 | (filler & 0x0F)));
  }
  return record;
}

std::vector<Slot> ParseVersion2(const Bytes& bytes) {
  std::vector<Slot> slots;
  if (bytes.size() < kZolmarHeader.size() ||
      !std::equal(kZolmarHeader.begin(), kZolmarHeader.end(), bytes.begin()))
    return slots;
  std::size_t at = kZolmarHeader.size();
  while (at + 2 <= bytes.size()) {
    const auto status = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
    at += 2;
    if (status == ZOL_STATUS_EMPTY) {
      slots.emplace_back();
      continue;
    }
    // The status already read is dropped along with the incomplete cells.
    if (at + kZolmarCells > bytes.size()) break;
    ZolmarProblem problem;
    problem.status = status;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kZolmarCells, problem.cells.begin());
    at += kZolmarCells;
    slots.push_back(problem);
  }
  return slots;
}

std::vector<ZolmarProblem> OccupiedSlots(const Bytes& collection) {
  std::vector<ZolmarProblem> problems;
  for (const Slot& slot : ParseVersion2(collection))
    if (slot) problems.push_back(*slot);
  return problems;
}

void WriteSettings(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteText(path, text);
}

std::string Sjis(const std::string& utf8) { return Utf8ToSjis(utf8); }

}  // namespace zeb::test

namespace zeb {

// Declared in the namespace of ZolmarProblem so that GoogleTest finds both this and PrintTo by
// argument-dependent lookup.
bool operator==(const ZolmarProblem& a, const ZolmarProblem& b) {
  return a.status == b.status && a.cells == b.cells;
}

void PrintTo(const ZolmarProblem& problem, std::ostream* out) {
  *out << "status " << problem.status << ":";
  for (int r = 0; r < 9; ++r) {
    *out << (r ? " " : " [");
    // Without the int conversion a std::uint8_t would print as a character.
    for (int c = 0; c < 9; ++c) *out << (c ? "," : "") << int(problem.cells[9 * r + c]);
  }
  *out << "]";
}

}  // namespace zeb
