#include "collection/empty_collection.h"

#include <cerrno>
#include <memory>

#include "platform/file_operations.h"
#include "platform/user_services.h"

namespace zeb {
namespace {

// Shows the failure when asked to, and returns its cause.
Status Report(const RunContext& context, bool reportFailures, CreateFailure failure, Status cause) {
  if (reportFailures)
    context.services.ShowMessage(kCreateFailedText, CreateFailureTitle(failure), kMessageStopOk,
                                 MessageOwner::kNone);
  return cause;
}

bool WriteBytes(File& file, std::span<const std::uint8_t> bytes) {
  return WriteAll(file, bytes.data(), static_cast<long>(bytes.size()));
}

}  // namespace

Status CreateEmptyCollection(const RunContext& context, const std::string& path, bool reportFailures,
                             const EmptyCollection& empty) {
  BusyIndicator busy(context.services);
  if (FileExists(context.files, path)) context.files.Remove(path);
  // Created exclusively and locked before the first byte: a collection that
  // another run installs here meanwhile is kept, never emptied, and a run
  // that waits for the lock reads the empty collection whole.
  std::unique_ptr<File> file;
  const Status created = context.files.CreateExclusive(path, &file);
  if (created.code() == EEXIST) return {};
  if (!created.ok()) return Report(context, reportFailures, CreateFailure::kCreate, created);
  if (Status locked = file->Lock(); !locked.ok())
    return Report(context, reportFailures, CreateFailure::kCreate, locked);
  if (!WriteBytes(*file, empty.header))
    return Report(context, reportFailures, CreateFailure::kHeader, file->error());
  for (int slot = 0; slot < empty.slots; ++slot) {
    if (!WriteBytes(*file, empty.emptySlot))
      return Report(context, reportFailures, empty.slotFailure, file->error());
  }
  return {};
}

}  // namespace zeb
