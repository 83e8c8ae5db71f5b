/*
 * Predicts what a collection gives when it is written as text and read back, and what an old
 * fixed-slot file becomes when upgraded. WalkNukaNukaRecords splits the bytes into records,
 * NukaNukaWrittenSlots picks those with something to write, and the two row functions feed
 * ReaderModel, which puts problems together. No text is made: each row goes straight to the cells
 * its line would read as. Written slots point into the record list, so that list must outlive them
 * unchanged.
 */
#include "nukanuka_model.h"

#include <algorithm>
#include <optional>

#include "platform/text_detection.h"
#include "upgrade_check.h"

namespace zeb::fuzz {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr int kSlots = 50;
constexpr int kMaxWidth = 100;
constexpr int kMaxHeight = 255;
// Four head bytes and room for 100 x 100 cells, whatever the grid's real size.
constexpr std::size_t kOldSlotSize = 10004;
constexpr std::size_t kMaxCellsPerLine = 100;

constexpr unsigned kHankaku = 0x01, kKeisen = 0x02, kMondai = 0x08, kKabe = 0x10;
constexpr std::uint8_t kSeparatorValue = 69;  // "|" read as a number

Bytes Version2Header() {
  Bytes header(kHeaderSize, 0);
  const char name[] = "nuka2";
  std::copy(name, name + 5, header.begin());
  return header;
}

// Any other value, such as 120, puts nothing on the line, so later cells move left: an unruled {5,
// 120, 7} reads back as 5, 7.
bool HasMeaning(int v) { return v <= 99 || v == 100 || v == 150 || v == 200 || v == 250 || v == 255; }
bool IsMark(int v) { return v == 100 || v == 150 || v == 200 || v == 250; }

// The value a meaningful cell reads back as, in either layout, before the
// half-width separator question.
std::uint8_t ReadBackValue(int v, unsigned flags) {
  if (v == 255) return 0;
  if (!IsMark(v)) return static_cast<std::uint8_t>(v);
  if ((flags & kMondai) || !(flags & kKabe)) return 0;
  return static_cast<std::uint8_t>(v == 250 ? 100 : v);
}

// The reader putting lines together into problems.
class ReaderModel {
 public:
  // A positive width marks a problem as open, so a run of empty lines closes it just once. Moving
  // open_ leaves its width behind, hence the reset. After the 50th problem nothing more is taken
  // in.
  void EmptyLine() {
    if (stopped_) return;
    if (open_.width > 0) {
      done_.push_back(std::move(open_));
      open_ = {};
      if (done_.size() == kSlots) stopped_ = true;
    }
    fullWidth_ = false;
  }
  void FullWidthSeen() { fullWidth_ = true; }
  bool fullWidth() const { return fullWidth_; }
  // The first row, cut to 100 cells, fixes the width; later rows are cut or filled with zeros to
  // match. After a row of 3, a row of 5 loses two cells and a row of 1 gains two zeros. A row
  // without cells is ignored and does not close the problem.
  void Row(Bytes cells) {
    if (stopped_ || cells.empty()) return;
    if (cells.size() > kMaxCellsPerLine) cells.resize(kMaxCellsPerLine);
    if (open_.rows.size() == kMaxHeight) return;
    if (open_.width == 0) open_.width = static_cast<int>(cells.size());
    cells.resize(static_cast<std::size_t>(open_.width), 0);
    open_.rows.push_back(std::move(cells));
  }
  std::vector<NukaNukaReadProblem> End() {
    if (!stopped_ && open_.width > 0) done_.push_back(std::move(open_));
    return std::move(done_);
  }

 private:
  std::vector<NukaNukaReadProblem> done_;
  NukaNukaReadProblem open_;
  bool fullWidth_ = false;
  bool stopped_ = false;
};

// One half-width row line: its cells, and whether any byte was written.
void HalfWidthRow(const std::uint8_t* row, int width, unsigned flags, bool recogniseRules,
                  ReaderModel& reader) {
  const bool ruled = flags & kKeisen;
  bool written = ruled;
  Bytes cells;
  // Unrecognised rules count as cells: {5, 7} reads as 69, 5, 69, 7, 69, so a row of 100 gives 201
  // and Row keeps the first 100.
  if (ruled && !recogniseRules) cells.push_back(kSeparatorValue);
  for (int c = 0; c < width; ++c) {
    const int v = row[c];
    if (HasMeaning(v)) {
      written = true;
      // A 69 is written as "|", which recognition skips.
      if (!(recogniseRules && v == kSeparatorValue)) cells.push_back(ReadBackValue(v, flags));
    }
    if (ruled && !recogniseRules) cells.push_back(kSeparatorValue);
  }
  // An unruled row of nothing but meaningless values is a bare line, which ends the problem there.
  if (!written) return reader.EmptyLine();
  reader.Row(std::move(cells));
}

// One full-width row line. Numbers 10 to 99 are two half-width digits; a line
// of nothing else, before any full-width character of the problem, reads the
// half-width way, a digit each.
void FullWidthRow(const std::uint8_t* row, int width, unsigned flags, ReaderModel& reader) {
  const bool ruled = flags & kKeisen;
  bool written = ruled;
  bool fullWidthChar = ruled;
  for (int c = 0; c < width; ++c) {
    if (!HasMeaning(row[c])) continue;
    written = true;
    if (row[c] < 10 || row[c] > 99) fullWidthChar = true;
  }
  if (!written) return reader.EmptyLine();
  // Comes before the cells are read because one such character anywhere in the row keeps its
  // numbers whole: {12, 34} alone reads as 1, 2, 3, 4, but {12, 5} as 12, 5.
  if (fullWidthChar) reader.FullWidthSeen();
  Bytes cells;
  for (int c = 0; c < width; ++c) {
    const int v = row[c];
    if (!HasMeaning(v)) continue;
    if (v >= 10 && v <= 99 && !reader.fullWidth()) {
      cells.push_back(static_cast<std::uint8_t>(v / 10));
      cells.push_back(static_cast<std::uint8_t>(v % 10));
    } else {
      cells.push_back(ReadBackValue(v, flags));
    }
  }
  reader.Row(std::move(cells));
}

}  // namespace

std::vector<NukaNukaRecord> WalkNukaNukaRecords(const Bytes& file) {
  std::vector<NukaNukaRecord> records;
  std::size_t at = kHeaderSize;
  for (int slot = 0; slot < kSlots && at + 4 <= file.size(); ++slot) {
    NukaNukaRecord record;
    record.offset = at;
    record.presence = static_cast<std::uint16_t>(file[at] | file[at + 1] << 8);
    record.width = file[at + 2];
    record.height = file[at + 3];
    const std::size_t cells = static_cast<std::size_t>(record.width) * record.height;
    const std::size_t present = std::min(cells, file.size() - (at + 4));
    record.cells.assign(file.begin() + static_cast<long>(at + 4),
                        file.begin() + static_cast<long>(at + 4 + present));
    records.push_back(std::move(record));
    // Steps by the full size even when cells are missing, so a cut-off record is the last one.
    at += 4 + cells;
  }
  return records;
}

std::optional<Bytes> ExpectedNukaNukaUpgrade(const Bytes& old) {
  // Of the slots, only the first can refuse the whole file by its size; a later one that is too
  // large becomes an empty record.
  if (old.size() > kSlots * kOldSlotSize || IsPlainText(old) || NearlyTheHeader(old, Version2Header()) ||
      old[2] > kMaxWidth || old[2] * old[3] > kMaxWidth * kMaxWidth)
    return std::nullopt;
  Bytes out = Version2Header();
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    const std::size_t at = slot * kOldSlotSize;
    if (at + 4 > old.size()) break;
    const int width = old[at + 2];
    const int height = old[at + 3];
    if (width > kMaxWidth || width * height > kMaxWidth * kMaxWidth) {
      out.insert(out.end(), 4, 0);  // cannot come from the old layout: an empty record
      continue;
    }
    out.insert(out.end(), old.begin() + static_cast<long>(at), old.begin() + static_cast<long>(at + 4));
    if (width == 0 || height == 0) continue;
    // Whole rows only: with width 9 and 20 bytes left, 2 rows are kept, while the copied head
    // still states the full height.
    const std::size_t rows = std::min<std::size_t>(height, (old.size() - at - 4) / width);
    const auto cells = old.begin() + static_cast<long>(at + 4);
    out.insert(out.end(), cells, cells + static_cast<long>(rows * width));
    if (rows < static_cast<std::size_t>(height)) break;  // the old data ended
  }
  return out;
}

std::vector<NukaNukaWrittenSlot> NukaNukaWrittenSlots(const std::vector<NukaNukaRecord>& records) {
  std::vector<NukaNukaWrittenSlot> slots;
  for (std::size_t n = 0; n < records.size(); ++n) {
    const NukaNukaRecord& record = records[n];
    if (record.presence == 0 || record.width == 0 || record.height == 0 || record.width > kMaxWidth)
      continue;
    // The width cannot be 0 here. A cut-off record gives its whole rows, and the slot then notes
    // that it is incomplete.
    const int rows = std::min<int>(record.height, static_cast<int>(record.cells.size()) / record.width);
    if (rows == 0) continue;
    slots.push_back({static_cast<int>(n), record.width, rows, rows == record.height, &record});
  }
  return slots;
}

Bytes NukaNukaCollectionOf(const std::vector<NukaNukaReadProblem>& problems) {
  Bytes out = Version2Header();
  for (const NukaNukaReadProblem& problem : problems) {
    out.insert(out.end(), {1, 0, static_cast<std::uint8_t>(problem.width),
                           static_cast<std::uint8_t>(problem.rows.size())});
    for (const Bytes& row : problem.rows) out.insert(out.end(), row.begin(), row.end());
  }
  // Empty records fill up the 50 slots: two problems leave 48 heads, 192 zero bytes. No problems
  // give the bare header. Callers must pass at most 50.
  if (!problems.empty()) out.insert(out.end(), 4 * (kSlots - problems.size()), 0);
  return out;
}

std::vector<NukaNukaReadProblem> ExpectedNukaNukaReadBack(const Bytes& collection, unsigned flags,
                                                          bool recogniseRules) {
  const std::vector<NukaNukaRecord> records = WalkNukaNukaRecords(collection);
  ReaderModel reader;
  for (const NukaNukaWrittenSlot& slot : NukaNukaWrittenSlots(records)) {
    reader.EmptyLine();  // before the heading, which is no grid line
    // Full-width rules are themselves full-width characters, so even a first row of {12, 34} keeps
    // its numbers whole.
    const bool ruleSetsFullWidth = (flags & kKeisen) && !(flags & kHankaku);
    for (int r = 0; r < slot.rows; ++r) {
      if (ruleSetsFullWidth) reader.FullWidthSeen();
      const std::uint8_t* row = slot.record->cells.data() + static_cast<std::size_t>(r) * slot.width;
      if (flags & kHankaku) {
        HalfWidthRow(row, slot.width, flags, recogniseRules, reader);
      } else {
        FullWidthRow(row, slot.width, flags, reader);
      }
    }
  }
  return reader.End();
}

}  // namespace zeb::fuzz
