// zebconv list: one line per slot of a collection, without changing the file
// (an old-layout file is reported, not upgraded).

#include <cstdio>
#include <iostream>

#include "cli/command.h"
#include "nukanuka/nukanuka_file.h"
#include "platform/file_system.h"
#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

std::string SlotNumber(int slot) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", slot + 1);
  return number;
}

std::string DescribeZolmarSlot(File& file, int slot) {
  ZolmarProblem problem;
  const ZolmarSlotState state = ExamineZolmarSlot(file, slot, problem);
  if (state == ZolmarSlotState::kEmpty) return "empty";
  const std::string status = "(status " + std::to_string(problem.status) + ")";
  if (state == ZolmarSlotState::kProblem) return "problem " + status;
  // A status word that was read but whose cells were not.
  if (problem.status != ZOL_STATUS_EMPTY) return "cut short " + status;
  return "missing";
}

std::string DescribeNukaNukaSlot(File& file, int slot) {
  NukaNukaProblem record;
  if (!ReadNukaNukaRecordHeader(file, slot, record)) return "missing";
  const std::string size = std::to_string(record.width) + " x " + std::to_string(record.height);
  if (record.presence == 0) return "empty";
  if (record.width > kNukaNukaMaxWidth) return "problem " + size + " (wider than 100: not written)";
  if (record.width == 0 || record.height == 0) return "problem " + size + " (no cells)";
  return "problem " + size;
}

class ListCommand : public Command {
 public:
  std::string_view name() const override { return "list"; }
  std::string_view synopsis() const override { return "list [--kind K] COLLECTION"; }
  std::string_view summary() const override {
    return "show each slot of COLLECTION: empty, or its problem";
  }

  int Execute(const CommandOptions& options, const std::vector<std::string>&) const override {
    if (options.positional.size() != 1) return UsageFailure("needs one collection file");
    if (options.settingsPath || !options.sets.empty())
      return UsageFailure("list takes no --settings or --set");
    const std::string& path = options.positional[0];
    const std::optional<PuzzleKind> kind = ResolveKind(options, path);
    if (!kind)
      return UsageFailure(CannotTellKind(path).message);
    std::unique_ptr<File> file = OpenFile(path, OpenMode::kRead);
    if (!file) return WorkFailure("cannot open " + path + ": " + LastFileError());

    const bool zolmar = *kind == kKindZolmar;
    if (!(zolmar ? IsZolmarVersion2File(path) : IsNukaNukaVersion2File(path)))
      return WorkFailure(path + " is not a " + (zolmar ? "ZOLMAR" : "NukaNuka") +
                         " collection in the current layout (to-text upgrades an old one)");
    const int slots = zolmar ? kZolmarSlots : kNukaNukaSlots;
    for (int slot = 0; slot < slots; ++slot) {
      std::cout << SlotNumber(slot) << "  "
                << (zolmar ? DescribeZolmarSlot(*file, slot) : DescribeNukaNukaSlot(*file, slot))
                << "\n";
    }
    std::cout.flush();
    if (!std::cout) return WorkFailure("cannot write the listing to the standard output");
    return kExitDone;
  }
};

}  // namespace

std::unique_ptr<Command> MakeListCommand() { return std::make_unique<ListCommand>(); }

}  // namespace zeb
