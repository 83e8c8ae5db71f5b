/*
 * Loads a puzzle collection file whole into memory, walks its records to find where each problem's
 * cells lie, and has each problem solved and checked for a report slot by slot. Solving upgrades
 * the file first, writes accepted solutions over the cells in the loaded bytes, and installs those
 * bytes as the collection only when some problem changed. Checking takes the same walk but neither
 * upgrades nor writes. Both need the header verified before the walk, which starts just past it,
 * and the offsets stay good because a solution takes exactly the place of the cells it replaces.
 */
#include "solving/collection_solving.h"

#include <algorithm>
#include <functional>

#include "collection/collection_runs.h"
#include "nukanuka/nukanuka_file.h"
#include "platform/file_system.h"
#include "platform/nothing_at_path.h"
#include "solve/nukanuka_solver.h"
#include "solve/zolmar_solver.h"
#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

// Two bytes of presence, low byte first, then one byte each of width and height; the cells follow.
constexpr long kNukaNukaRecordHeader = 4;
// No collection of either kind reaches past this: the header and 50 of the
// largest NukaNuka records.
constexpr FileOffset kMostBytes = 16 + kNukaNukaSlots * (kNukaNukaRecordHeader + 255 * 255);

using Bytes = std::vector<std::uint8_t>;

// The whole collection in memory. false on a failed open or read.
bool Load(const std::string& path, Bytes& bytes) {
  std::unique_ptr<File> file = OpenFile(path, OpenMode::kRead);
  if (!file) return false;
  std::uint8_t chunk[64 * 1024];
  while (static_cast<FileOffset>(bytes.size()) < kMostBytes) {
    // The last request is trimmed so that the buffer never passes kMostBytes: with full reads and
    // 50 slots the limit is 3251466 bytes, so after 49 chunks of 65536 the 50th asks for only
    // 40202.
    const long wanted =
        static_cast<long>(std::min<FileOffset>(sizeof chunk, kMostBytes - static_cast<FileOffset>(bytes.size())));
    const long got = file->Read(chunk, wanted);
    // `bytes` may already hold part of the file here, so a caller must not use it after false.
    if (got < 0) return false;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return true;
}

// Where a problem's cells lie in the collection's bytes.
struct ProblemPlace {
  int slot;
  std::size_t cells;  // offset of the first cell
};

// The problems of a version-2 ZOLMAR collection, slot by slot; a slot cut
// short ends them, as it ends every reader of the file.
std::vector<ProblemPlace> ZolmarPlaces(const Bytes& bytes) {
  std::vector<ProblemPlace> places;
  std::size_t at = kZolmarHeader.size();
  for (int slot = 0; slot < kZolmarSlots && at + kZolmarStatusSize <= bytes.size(); ++slot) {
    const int status = bytes[at] | bytes[at + 1] << 8;
    at += kZolmarStatusSize;
    // An empty slot is a status with no cells after it, so the next slot's status follows at once.
    if (status == ZOL_STATUS_EMPTY) continue;
    if (at + kZolmarCells > bytes.size()) break;
    places.push_back({slot, at});
    at += kZolmarCells;
  }
  return places;
}

// Unlike an empty ZOLMAR slot, a record with presence 0 still carries width * height cells, and
// they must be stepped over. A record of 10 by 5 has 50 cells, so the next begins 54 bytes after
// its start, whether or not this one is listed.
std::vector<ProblemPlace> NukaNukaPlaces(const Bytes& bytes) {
  std::vector<ProblemPlace> places;
  std::size_t at = kNukaNukaHeader.size();
  for (int slot = 0; slot < kNukaNukaSlots && at + kNukaNukaRecordHeader <= bytes.size(); ++slot) {
    const int presence = bytes[at] | bytes[at + 1] << 8;
    const int width = bytes[at + 2], height = bytes[at + 3];
    const std::size_t count = static_cast<std::size_t>(width) * height;
    at += kNukaNukaRecordHeader;
    if (at + count > bytes.size()) break;
    // The writers output nothing for these; neither is a problem to solve.
    if (presence != 0 && count != 0 && width <= kNukaNukaMaxWidth) places.push_back({slot, at});
    at += count;
  }
  return places;
}

// Checks, and with `solve` fills, the problem at `place` in `bytes`.
ProblemReport ZolmarProblemAt(Bytes& bytes, const ProblemPlace& place, bool solve) {
  ZolmarProblem problem;
  std::copy_n(bytes.begin() + static_cast<long>(place.cells), kZolmarCells, problem.cells.begin());
  ZolmarProblem solved;
  // The solution goes to a separate problem, so the collection's bytes stay as they were unless
  // the check passes.
  ProblemReport report{place.slot, SolveAndCheckZolmar(problem, solved), false};
  // A problem that was already complete comes back equal and does not count as changed, which
  // spares the file a rewrite.
  if (solve && report.check.ok() && solved.cells != problem.cells) {
    std::copy(solved.cells.begin(), solved.cells.end(), bytes.begin() + static_cast<long>(place.cells));
    report.changed = true;
  }
  return report;
}

ProblemReport NukaNukaProblemAt(Bytes& bytes, const ProblemPlace& place, bool solve) {
  NukaNukaProblem problem;
  problem.presence = 1;
  // The size is read back from the two bytes just before the cells, the end of the record header,
  // so `place.cells` must come from NukaNukaPlaces.
  problem.width = bytes[place.cells - 2];
  problem.height = bytes[place.cells - 1];
  const std::size_t count = static_cast<std::size_t>(problem.width) * problem.height;
  problem.cells.assign(bytes.begin() + static_cast<long>(place.cells),
                       bytes.begin() + static_cast<long>(place.cells + count));
  NukaNukaProblem solved;
  ProblemReport report{place.slot, SolveAndCheckNukaNuka(problem, solved), false};
  if (solve && report.check.ok() && solved.cells != problem.cells) {
    std::copy(solved.cells.begin(), solved.cells.end(), bytes.begin() + static_cast<long>(place.cells));
    report.changed = true;
  }
  return report;
}

// The places are all found before the first problem is solved, and the problems are reported in
// slot order.
void Examine(PuzzleKind kind, Bytes& bytes, bool solve, CollectionReport& report) {
  const bool zolmar = kind == kKindZolmar;
  for (const ProblemPlace& place : zolmar ? ZolmarPlaces(bytes) : NukaNukaPlaces(bytes))
    report.problems.push_back(zolmar ? ZolmarProblemAt(bytes, place, solve)
                                     : NukaNukaProblemAt(bytes, place, solve));
}

CollectionReport Failure(std::string sentence) {
  CollectionReport report;
  report.ok = false;
  report.failure = std::move(sentence);
  return report;
}

std::span<const std::uint8_t> HeaderOf(PuzzleKind kind) {
  if (kind == kKindZolmar) return kZolmarHeader;
  return kNukaNukaHeader;
}

bool BeginsWithHeader(const Bytes& bytes, std::span<const std::uint8_t> header) {
  // The size is tested first, since std::equal would read past the end of a shorter file.
  return bytes.size() >= header.size() && std::equal(header.begin(), header.end(), bytes.begin());
}

}  // namespace

int CollectionReport::changed() const {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                        [](const ProblemReport& p) { return p.changed; }));
}

CollectionReport SolveCollection(PuzzleKind kind, const std::string& settingsPath,
                                 const std::string& collectionPath) {
  if (NothingAtPath(collectionPath)) return Failure("cannot open " + collectionPath + ": No such file or directory");
  // A file that the upgrade refuses or cannot bring to the current layout is
  // reported with the upgrade's own cause ("X is not a ZOLMAR collection").
  const RunResult upgraded = kind == kKindZolmar ? UpgradeZolmarFile(settingsPath, collectionPath)
                                                 : UpgradeNukaNukaFile(settingsPath, collectionPath);
  if (!upgraded.ok()) return Failure(DescribeRunResult(upgraded));
  Bytes bytes;
  if (!Load(collectionPath, bytes))
    return Failure(DescribeRunResult(FileFailure(RunOutcome::kCannotOpenCollection, collectionPath)));
  const std::span<const std::uint8_t> header = HeaderOf(kind);
  // The header is tested again on the bytes really loaded, because both the walk and the length
  // written below count from its end.
  if (!BeginsWithHeader(bytes, header))
    return Failure(DescribeRunResult({RunOutcome::kCannotUpgrade, 0, collectionPath, ""}));

  CollectionReport report;
  Examine(kind, bytes, true, report);
  const int changed = report.changed();
  if (changed == 0) return report;
  // The header is passed on its own, so the callback writes only what follows it; a short write is
  // reported as a failure.
  const RunResult installed = InstallCollection(collectionPath, collectionPath, header, [&](File& file) {
    const long rest = static_cast<long>(bytes.size() - header.size());
    if (file.Write(bytes.data() + header.size(), rest) != rest)
      return TextReadResult{0, TextReadEnd::kCollectionWriteFailed};
    return TextReadResult{changed, TextReadEnd::kEndOfText};
  });
  if (!installed.ok()) {
    CollectionReport failed = Failure(DescribeRunResult(installed));
    failed.problems = std::move(report.problems);
    // The solutions did not get into the file, so no problem may claim a change; the check results
    // are kept for the caller.
    for (ProblemReport& p : failed.problems) p.changed = false;
    return failed;
  }
  return report;
}

CollectionReport CheckCollection(PuzzleKind kind, const std::string& collectionPath) {
  Bytes bytes;
  if (!Load(collectionPath, bytes))
    return Failure(DescribeRunResult(FileFailure(RunOutcome::kCannotOpenCollection, collectionPath)));
  if (!BeginsWithHeader(bytes, HeaderOf(kind)))
    return Failure("cannot check " + collectionPath +
                   ": not a collection in the current layout (solve or to-text upgrades it)");
  CollectionReport report;
  Examine(kind, bytes, false, report);
  return report;
}

}  // namespace zeb
