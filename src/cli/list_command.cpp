// zebconv list: one line per slot of a collection, without changing the file
// (an old-layout file is reported, not upgraded).

#include <cstdio>

#include "cli/command.h"
#include "kinds/kinds.h"
#include "collection/collection_runs.h"

namespace zeb {
namespace {

// Loads the collection into memory and describes it from there, so the listing never works on the
// file itself.
class ListCommand : public Command {
 public:
  std::string_view name() const override { return "list"; }
  std::string_view synopsis() const override { return "list [--kind K] COLLECTION"; }
  std::string_view summary() const override {
    return "show each slot of COLLECTION: empty, or its problem";
  }

  int Execute(RunContext& context, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>&) const override {
    if (options.positional.size() != 1) return UsageFailure(streams, "needs one collection file");
    // These are read for every command, so list has to refuse them itself; otherwise they would be
    // accepted and have no effect.
    if (options.settingsPath || !options.sets.empty())
      return UsageFailure(streams, "list takes no --settings or --set");
    const std::string& path = options.positional[0];
    const std::optional<PuzzleKind> kind = ResolveKind(options, path);
    if (!kind)
      return UsageFailure(streams, CannotTellKind(path).message);
    // Read whole first, so that a read error is told, not listed as slots missing.
    const KindDescription& description = DescriptionOf(*kind);
    std::vector<std::uint8_t> bytes;
    const RunResult loaded = LoadCollection(context.files, description, path, bytes);
    // Asked before the general failure, because an old layout needs its own advice: this command
    // does not upgrade, and the line names the one that does.
    if (loaded.outcome == RunOutcome::kCannotUpgrade)
      return WorkFailure(streams, path + " is not a " + std::string(description.label) +
                         " collection in the current layout (to-text upgrades an old one)");
    if (!loaded.ok()) return WorkFailure(streams, DescribeRunResult(loaded));
    // Takes over the bytes, so `bytes` must not be used below; describeSlot reads from this copy
    // as from a file.
    MemoryFile file(std::move(bytes));
    // Goes by the kind's slot count, so empty slots get a line too. `slot` counts from 0, and
    // SlotNumber turns it into the printed number.
    for (int slot = 0; slot < description.slotCount; ++slot)
      streams.Out() << SlotNumber(slot) << "  " << description.describeSlot(file, slot);
    // Output may still be buffered, and a full disk or closed pipe can show only when it is
    // flushed. Without this check a cut listing would end with the exit code of success.
    if (!streams.FlushOut()) return WorkFailure(streams, "cannot write the listing to the standard output");
    return kExitDone;
  }
};

}  // namespace

std::unique_ptr<Command> MakeListCommand() { return std::make_unique<ListCommand>(); }

}  // namespace zeb
