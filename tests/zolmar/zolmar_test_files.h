#pragma once
// Collections of both layouts built byte by byte, and read back, for the
// ZOLMAR tests.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "test_files.h"
#include "zolmar/zolmar_problem.h"

namespace zeb::test {

using Slot = std::optional<ZolmarProblem>;  // nullopt: an empty slot

// A problem whose rows are given as nine strings of nine characters: "1"-"9"
// give 1-9, "." gives 0, "A"-"I" 11-19, "a"-"i" 21-29.
ZolmarProblem ProblemOfRows(const std::vector<std::string>& rows,
                            std::uint16_t status = ZOL_STATUS_FROM_TEXT);
// A problem whose cells are all `value`.
ZolmarProblem UniformProblem(std::uint8_t value, std::uint16_t status = ZOL_STATUS_FROM_TEXT);

// The version-2 header followed by `slots`, empty ones 2 bytes each.
Bytes Version2Collection(const std::vector<Slot>& slots);
// 100 slots: `problems` first, then empty slots.
Bytes FullCollection(const std::vector<ZolmarProblem>& problems);

// One old 47-byte record: the status and the 81 cells packed two to a byte,
// each row in a 5-byte group whose last low nibble is `filler`.
Bytes OldRecord(std::uint16_t status, const ZolmarProblem& problem, std::uint8_t filler = 0);

// The slots of a version-2 collection, in order; a slot cut short ends the
// list. Empty when the header is missing.
std::vector<Slot> ParseVersion2(const Bytes& bytes);

// The problems of a collection's occupied slots, in order.
std::vector<ZolmarProblem> OccupiedSlots(const Bytes& collection);

// A settings file at `path` holding `lines` (each "[Section]" or "Key=Value").
void WriteSettings(const std::string& path, const std::vector<std::string>& lines);

// UTF-8 source text as the Shift-JIS bytes the files hold.
std::string Sjis(const std::string& utf8);

}  // namespace zeb::test

namespace zeb {
bool operator==(const ZolmarProblem& a, const ZolmarProblem& b);
void PrintTo(const ZolmarProblem& problem, std::ostream* out);
}  // namespace zeb
