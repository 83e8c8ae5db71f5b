#pragma once
// What the collection window's tests share: collections built in memory from
// small problems, a run context over the in-memory file system (behind the
// faulting one, no fault armed), and an open window on a collection.

#include <QApplication>
#include <QListView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "faulting_file_system.h"
#include "kinds/kinds.h"
#include "nukanuka/nukanuka_file.h"
#include "platform/memory_file_system.h"
#include "platform/shift_jis.h"
#include "recording_services.h"
#include "viewer/collection_window.h"
#include "zolmar/zolmar_file.h"

namespace zeb::test {

using Bytes = std::vector<std::uint8_t>;

// ZOLMAR problems as 81 characters, row by row, '.' or '0' for a blank.
inline const char* kUniqueGrid =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
// Row 1 needs a 9 in its last cell, which column 9 already has.
inline const char* kNoSolutionGrid =
    "123456780000000009000000000000000000000000000000000000000000000000000000000000000";
inline const char* kSeveralGrid =
    "100000000000000000000000000000000000000000000000000000000000000000000000000000000";
inline const char* kRuleBrokenGrid =
    "550000000000000000000000000000000000000000000000000000000000000000000000000000000";

// A slot record of a ZOLMAR problem given as 81 characters; nullptr: empty.
inline Bytes ZolmarRecord(const char* grid, std::uint16_t status = 7) {
  if (!grid) return {ZOL_STATUS_EMPTY, 0};
  Bytes record{static_cast<std::uint8_t>(status), 0};
  for (int i = 0; i < kZolmarCells; ++i)
    record.push_back(grid[i] == '.' ? 0 : static_cast<std::uint8_t>(grid[i] - '0'));
  return record;
}

// A whole ZOLMAR collection: `grids` in the first slots, the rest empty.
inline Bytes ZolmarCollection(const std::vector<const char*>& grids) {
  Bytes bytes(kZolmarHeader.begin(), kZolmarHeader.end());
  for (int slot = 0; slot < kZolmarSlots; ++slot) {
    const Bytes record = ZolmarRecord(slot < static_cast<int>(grids.size()) ? grids[slot] : nullptr);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// A NukaNuka record of `width` × `height` cells, all `cell`; 0×0: empty.
inline Bytes NukaNukaRecord(int width, int height, std::uint8_t cell = 0) {
  Bytes record{static_cast<std::uint8_t>(width && height ? 1 : 0), 0, static_cast<std::uint8_t>(width),
               static_cast<std::uint8_t>(height)};
  record.insert(record.end(), static_cast<std::size_t>(width * height), cell);
  return record;
}

inline Bytes NukaNukaCollection(const std::vector<Bytes>& records) {
  Bytes bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    const Bytes record = slot < static_cast<int>(records.size()) ? records[slot] : NukaNukaRecord(0, 0);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

struct MemoryContext {
  MemoryFileSystem memory;
  FaultingFileSystem faults{memory};
  RecordingServices services;
  RunContext context{faults, services, {}, {}};
  MemoryContext() { memory.AddDirectory("/c"); }
};

inline QString Utf8(const std::string& sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }

// A collection window over the in-memory file system, made anew per test.
class ViewerFixture : public QObject {
 protected:
  static constexpr const char* kZolPath = "/c/puzzles.zol";
  static constexpr const char* kNukPath = "/c/walls.nuk";

  bool OpenOn(const std::string& path, Bytes bytes) {
    box_ = std::make_unique<MemoryContext>();
    box_->memory.SetContents(path, std::move(bytes));
    const KindDescription& format = path.ends_with(".nuk") ? DescriptionOf(kKindNukaNuka) : DescriptionOf(kKindZolmar);
    window_ = std::make_unique<viewer::CollectionWindow>(box_->context, format, "/c/zebconv.ini", path);
    if (!window_->Open()) return false;
    window_->show();
    QApplication::setActiveWindow(window_.get());
    return QTest::qWaitForWindowActive(window_.get());
  }
  void Close() {
    window_.reset();
    box_.reset();
  }
  // Every verdict found and shown.
  void WaitForVerdicts() {
    window_->editor().model().verdicts().Wait();
    QCoreApplication::processEvents();
  }
  Bytes OnDisk(const std::string& path) { return box_->memory.Contents(path).value_or(Bytes{}); }
  QString lastMessage() const {
    return box_->services.messages.empty() ? QString() : Utf8(box_->services.messages.back().text);
  }
  // Presses `keys` where the focus is, in the slot list by default.
  void Press(QKeySequence keys) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = window_->slotList();
    QTest::keySequence(target, keys);
  }
  QString wordOf(int slot) {
    return window_->editor().model().index(slot).data(viewer::CollectionModel::kVerdictWordRole).toString();
  }

  std::unique_ptr<MemoryContext> box_;
  std::unique_ptr<viewer::CollectionWindow> window_;
};

}  // namespace zeb::test
