/*
 * Reads the problems of a Zolmar or NukaNuka collection straight from its file, slot by slot.
 * Under a lock on the collection it first upgrades the file, then confirms the layout, and only
 * then opens it and picks the reader by kind. The readers tell a read error, which fails the run,
 * from an early end of the file, which ends the list with what was read so far.
 */
#include "draw/collection_problems.h"

#include <filesystem>
#include <memory>

#include "collection/collection_runs.h"
#include "kinds/kinds.h"
#include "nukanuka/nukanuka_file.h"
#include "platform/file_system.h"
#include "zolmar/zolmar_file.h"

namespace zeb::draw {
namespace {

RunResult ReadFailure(const std::string& path) {
  return {RunOutcome::kReadFailed, 0, path, LastFileError()};
}

// Relies on each ReadNextZolmarSlot call going on from where the last one stopped, so there is one
// seek, before the loop. Empty slots are skipped but still counted, so a problem keeps its own
// slot index.
RunResult ReadZolmarProblems(File& file, const std::string& path, std::vector<GridProblem>& out) {
  if (!SeekZolmarSlot(file, 0)) return ReadFailure(path);
  for (int slot = 0; slot < kZolmarSlots; ++slot) {
    ZolmarProblem problem;
    const ZolmarSlotState state = ReadNextZolmarSlot(file, problem);
    if (state == ZolmarSlotState::kReadError) return ReadFailure(path);
    if (state == ZolmarSlotState::kMissing) break;
    if (state == ZolmarSlotState::kEmpty) continue;
    out.push_back({kKindZolmar, slot, 9, 9, {problem.cells.begin(), problem.cells.end()}, {}});
  }
  return {};
}

RunResult ReadNukaNukaProblems(File& file, const std::string& path, std::vector<GridProblem>& out) {
  if (!SeekNukaNukaSlot(file, 0)) return ReadFailure(path);
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    std::uint8_t header[4];
    const long got = file.Read(header, sizeof header);
    if (got < 0) return ReadFailure(path);
    if (got < static_cast<long>(sizeof header)) break;
    // The first two bytes are a number with the low byte first: 0x01 0x02 gives 0x0201, or 513.
    // The next two are the width and the height, up to 255 each.
    const int presence = header[0] | header[1] << 8;
    GridProblem problem{kKindNukaNuka, slot, header[2], header[3], {}, {}};
    const long count = static_cast<long>(problem.width) * problem.height;
    problem.cells.resize(count);
    // With no cells there is nothing to read, and the next header follows at once. A header of 9
    // by 10 is followed by 90 bytes.
    const long read = count ? file.Read(problem.cells.data(), count) : 0;
    if (read < 0) return ReadFailure(path);
    if (read < count) break;
    // Tested only after the cells were read: a skipped record must still be consumed, or the next
    // header would be read from the middle of its cells.
    if (presence == 0 || count == 0 || problem.width > kNukaNukaMaxWidth) continue;
    out.push_back(std::move(problem));
  }
  return {};
}

}  // namespace

CollectionProblems ReadCollectionProblems(PuzzleKind kind, const std::string& settingsPath,
                                          const std::string& collectionPath) {
  CollectionProblems result;
  const KindFormat& format = FormatOf(kind);
  // Held until the function returns, so that the upgrade, the layout check and the reading all
  // happen under one lock. The file is declared later and so is closed before the lock goes.
  CollectionLock lock(collectionPath);
  if (const RunResult upgraded = format.upgrade(settingsPath, collectionPath); !upgraded.ok()) {
    result.run = upgraded;
    return result;
  }
  // A collection that the upgrade could not bring to the current layout
  // would be read as garbage.
  if (!format.isVersion2File(collectionPath)) {
    result.run = {RunOutcome::kCannotUpgrade, 0, collectionPath, {}};
    return result;
  }
  const std::unique_ptr<File> file = OpenFile(collectionPath, OpenMode::kRead);
  if (!file) {
    result.run = {RunOutcome::kCannotOpenCollection, 0, collectionPath, LastFileError()};
    return result;
  }
  result.run = kind == kKindZolmar ? ReadZolmarProblems(*file, collectionPath, result.problems)
                                   : ReadNukaNukaProblems(*file, collectionPath, result.problems);
  // Problems read before the failure are dropped, so a failed run reports 0.
  if (!result.run.ok()) result.problems.clear();
  result.run.problems = static_cast<int>(result.problems.size());
  return result;
}

std::string CollectionName(const std::string& collectionPath) {
  return std::filesystem::path(collectionPath).stem().string();
}

}  // namespace zeb::draw
