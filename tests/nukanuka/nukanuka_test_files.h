#pragma once
// Collections of both layouts built byte by byte, and read back, for the
// NukaNuka tests.

#include <cstdint>
#include <string>
#include <vector>

#include "nukanuka/nukanuka_problem.h"
#include "test_files.h"

namespace zeb::test {

// The Shift-JIS characters the tests spell lines with.
namespace sjis {
// "*ぬかぬか 問題番号", before the slot number
inline const std::string kHeading =
    "*\x82\xca\x82\xa9\x82\xca\x82\xa9 \x96\xe2\x91\xe8\x94\xd4\x8d\x86";
inline const std::string kCross = "\x81\x7b";   // ＋
inline const std::string kDash = "\x81\x7c";    // －
inline const std::string kBar = "\x81\x62";     // ｜
inline const std::string kOne = "\x82\x50";     // １
inline const std::string kFive = "\x82\x54";    // ５
inline const std::string kZero = "\x82\x4f";    // ０
inline const std::string kSpace = "\x81\x40";   // full-width space
inline const std::string kWall = "\x81\xa1";    // ■
inline const std::string kWall2 = "\x81\xa3";   // ▲
inline const std::string kDot = "\x81\x45";     // ・
inline const std::string kSquare = "\x81\xa0";  // □
}  // namespace sjis

NukaNukaProblem Problem(int width, int height, Bytes cells, std::uint16_t presence = 1);

// The 4-byte record header and the cells.
Bytes RecordBytes(const NukaNukaProblem& problem);

// The version-2 header and `records`; with `fillTo50`, empty records after
// them up to 50.
Bytes Version2Collection(const std::vector<NukaNukaProblem>& records, bool fillTo50 = true);

// The old layout: each record at the start of its own 10004-byte slot; the
// last slot is cut after its record unless `wholeLastSlot`.
Bytes OldCollection(const std::vector<NukaNukaProblem>& records, bool wholeLastSlot = true);

// The records of a version-2 collection, in order; a record cut short ends the
// list. Empty when the header is missing.
std::vector<NukaNukaProblem> ParseVersion2(const Bytes& bytes);

// The records that hold a problem (presence not 0).
std::vector<NukaNukaProblem> PresentRecords(const std::vector<NukaNukaProblem>& records);

// A settings file at `path` holding `lines` (each "[Section]" or "Key=Value").
void WriteSettings(const std::string& path, const std::vector<std::string>& lines);

std::string PrintRecord(const NukaNukaProblem& problem);

}  // namespace zeb::test

namespace zeb {
bool operator==(const NukaNukaProblem& a, const NukaNukaProblem& b);
// So failures show the record.
void PrintTo(const NukaNukaProblem& problem, std::ostream* out);
}  // namespace zeb
