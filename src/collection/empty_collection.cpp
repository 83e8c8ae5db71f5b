#include "collection/empty_collection.h"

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

bool WriteAll(File& file, std::span<const std::uint8_t> bytes) {
  const auto size = static_cast<long>(bytes.size());
  return file.Write(bytes.data(), size) == size;
}

}  // namespace

Status CreateEmptyCollection(const RunContext& context, const std::string& path, bool reportFailures,
                             const EmptyCollection& empty) {
  BusyIndicator busy(context.services);
  if (FileExists(context.files, path)) context.files.Remove(path);
  std::unique_ptr<File> file;
  if (Status opened = context.files.Open(path, OpenMode::kCreate, &file); !opened.ok())
    return Report(context, reportFailures, CreateFailure::kCreate, opened);
  if (!WriteAll(*file, empty.header))
    return Report(context, reportFailures, CreateFailure::kHeader, file->error());
  for (int slot = 0; slot < empty.slots; ++slot) {
    if (!WriteAll(*file, empty.emptySlot))
      return Report(context, reportFailures, empty.slotFailure, file->error());
  }
  return {};
}

}  // namespace zeb
