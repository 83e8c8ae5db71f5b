// Positioning on a slot, reading a record header, the empty collection and the
// version-2 test.

#include "nukanuka/nukanuka_file.h"

#include <algorithm>
#include <string_view>

#include "collection/collection_runs.h"
#include "platform/file_system.h"
#include "platform/user_services.h"

namespace zeb {
namespace {

constexpr long kRecordHeaderSize = 4;
constexpr FileOffset kFirstRecordOffset = kNukaNukaHeader.size();

// "ﾌｧｲﾙの作成に失敗しました。"
constexpr std::string_view kCreateFailedText =
    "\xcc\xa7\xb2\xd9\x82\xcc\x8d\xec\x90\xac\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5"
    "\x82\xbd\x81\x42";
// "ｴﾗｰ ﾒｯｾｰｼﾞ(E01)" and its two siblings.
constexpr std::string_view kCreateFailedTitles[] = {
    "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E01)",
    "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E02)",
    "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E03)",
};

enum class CreateFailure { kCreate = 0, kHeader = 1, kRecord = 2 };

void ReportCreateFailure(bool reportFailures, CreateFailure failure) {
  if (!reportFailures) return;
  CurrentUserServices().ShowMessage(kCreateFailedText,
                                    kCreateFailedTitles[static_cast<int>(failure)], kMessageStopOk,
                                    MessageOwner::kNone);
}

}  // namespace

bool SeekNukaNukaSlot(File& file, int n) {
  if (n < 0 || n > kNukaNukaSlots) return false;
  if (file.Seek(kFirstRecordOffset, SeekOrigin::kStart) < 0) return false;
  // No index: each record's length follows from its own header, whatever its
  // presence word says.
  for (int slot = 0; slot < n; ++slot) {
    std::uint8_t header[kRecordHeaderSize];
    if (file.Read(header, kRecordHeaderSize) != kRecordHeaderSize) return false;
    const FileOffset cells = FileOffset{header[2]} * header[3];
    if (cells > 0 && file.Seek(cells, SeekOrigin::kCurrent) < 0) return false;
  }
  return true;
}

bool ReadNukaNukaRecordHeader(File& file, int n, NukaNukaProblem& problem) {
  if (!SeekNukaNukaSlot(file, n)) return false;
  std::uint8_t header[kRecordHeaderSize];
  if (file.Read(header, kRecordHeaderSize) != kRecordHeaderSize) return false;
  problem.presence = static_cast<std::uint16_t>(header[0] | header[1] << 8);
  problem.width = header[2];
  problem.height = header[3];
  problem.cells.clear();
  return true;
}

void CreateEmptyNukaNukaFile(const std::string& path, bool reportFailures) {
  BusyIndicator busy;
  if (FileExists(path)) RemoveFile(path);
  std::unique_ptr<File> file = OpenFile(path, OpenMode::kCreate);
  if (!file) return ReportCreateFailure(reportFailures, CreateFailure::kCreate);
  if (file->Write(kNukaNukaHeader.data(), kNukaNukaHeader.size()) !=
      static_cast<long>(kNukaNukaHeader.size()))
    return ReportCreateFailure(reportFailures, CreateFailure::kHeader);
  const std::uint8_t emptyRecord[kRecordHeaderSize] = {};
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    if (file->Write(emptyRecord, kRecordHeaderSize) != kRecordHeaderSize)
      return ReportCreateFailure(reportFailures, CreateFailure::kRecord);
  }
}

bool IsNukaNukaVersion2File(const std::string& path) {
  return FileBeginsWith(path, kNukaNukaHeader);
}

}  // namespace zeb
