/*
 * Runs the system's own text reader and writer on collections held in memory, so that they serve
 * single problems in a stream. Reading fills a collection from the text and unpacks its records,
 * each a header with presence, width and height followed by one byte per cell. Writing goes the
 * other way: it builds a small collection around the problem and has the slot writer print it. The
 * layout check sorts lines into rows, bad lines and others.
 */
#include "nukanuka/formats/nukanuka_zeb_format.h"

#include "format_kit/own_layout_check.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_reader.h"
#include "nukanuka/nukanuka_settings.h"
#include "nukanuka/nukanuka_writer.h"
#include "platform/file_system.h"
#include "platform/shift_jis.h"
#include "settings/settings.h"
#include "text/text_line.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

// The position is left at the end so that records written next follow the header instead of
// overwriting it.
MemoryFile EmptyCollection() {
  MemoryFile file(std::vector<std::uint8_t>(kNukaNukaHeader.begin(), kNukaNukaHeader.end()));
  file.Seek(0, SeekOrigin::kEnd);
  return file;
}

// The own reader fills a collection of 50 records at a time; each batch goes
// into memory and is handed out problem by problem, and the next batch goes on
// where the reader stopped.
class ZebReader : public FormatReader<NukaNukaProblem> {
 public:
  ZebReader(std::unique_ptr<File> text, const ReadContext& context)
      : text_(std::move(text)),
        keisen_(ReadSetting(*context.run, setting::kNukaNukaInKeisen, context.settingsPath)) {}

  bool Next(NukaNukaProblem& problem) override {
    for (;;) {
      if (left_ == 0 && !ReadBatch()) return false;
      // Fetched anew on each turn, since ReadBatch may just have replaced batch_.
      const auto& bytes = batch_.bytes();
      if (at_ + kNukaNukaRecordHeaderSize > bytes.size()) return false;
      // Low byte first: the bytes 0x01 0x02 give 0x0201. ZebWriter::Write stores the word in the
      // same order.
      problem.presence = static_cast<std::uint16_t>(bytes[at_] | bytes[at_ + 1] << 8);
      problem.width = bytes[at_ + 2];
      problem.height = bytes[at_ + 3];
      const std::size_t count = std::size_t{problem.width} * problem.height;
      at_ += kNukaNukaRecordHeaderSize;
      problem.cells.assign(bytes.begin() + static_cast<long>(at_), bytes.begin() + static_cast<long>(at_ + count));
      at_ += count;
      --left_;
      // A record with presence 0 is an empty slot; it is passed over, but has already been counted
      // off left_.
      if (problem.presence != 0) return true;
    }
  }

 private:
  bool ReadBatch() {
    if (ended_) return false;
    batch_ = EmptyCollection();
    at_ = kNukaNukaHeader.size();
    const TextReadResult read = ReadNukaNukaText(batch_, scanner_, keisen_);
    left_ = read.problems;
    if (read.end == TextReadEnd::kTextReadFailed) Fail(text_->error());
    // Only a full collection means there may be more text to read. After any other end no further
    // batch is started.
    ended_ = read.end != TextReadEnd::kCollectionFull;
    return left_ > 0 && !failed();
  }

  // Must stay declared before scanner_: members are initialised in order of declaration, and
  // scanner_ dereferences text_.
  std::unique_ptr<File> text_;
  LineScanner scanner_{*text_, LineRule::kCrLfPieces};  // one for every batch: each goes on where the last stopped
  int keisen_;
  MemoryFile batch_;
  std::size_t at_ = 0;
  int left_ = 0;
  bool ended_ = false;
};

// The own writer, as to-text puts a collection at the end of an empty text.
// The writer takes a slot of a collection, so each problem is put into one.
class ZebWriter : public FormatWriter<NukaNukaProblem> {
 public:
  ZebWriter(File& out, const WriteOptions& options)
      : block_(out), sink_(block_), flags_(ReadNukaNukaTextFlags(*options.run, options.settingsPath)) {
    char crLf[2];
    WriteCrLf(&block_, crLf);
  }

  bool Write(const NukaNukaProblem& problem) override {
    MemoryFile collection = EmptyCollection();
    const std::uint8_t empty[kNukaNukaRecordHeaderSize] = {};
    // Empty records stand in for the slots ahead, so that the problem lands at index slot_. For
    // slot_ 2, two zeroed headers come first; their width and height are 0, so no cells follow
    // them.
    for (int slot = 0; slot < slot_; ++slot) collection.Write(empty, kNukaNukaRecordHeaderSize);
    const std::uint8_t header[kNukaNukaRecordHeaderSize] = {static_cast<std::uint8_t>(problem.presence & 0xff),
                                                    static_cast<std::uint8_t>(problem.presence >> 8),
                                                    problem.width, problem.height};
    collection.Write(header, kNukaNukaRecordHeaderSize);
    collection.Write(problem.cells.data(), static_cast<long>(problem.cells.size()));
    // The growth of the block tells whether the slot was written. Once a problem adds nothing, ok_
    // stays false for this and later calls.
    const FileOffset before = block_.written();
    WriteNukaNukaSlot(sink_, collection, slot_, flags_);
    ok_ = ok_ && block_.written() > before;
    slot_ = (slot_ + 1) % kNukaNukaSlots;
    return ok_;
  }
  // Flush stands first so that it runs even when ok_ is already false.
  bool Finish() override { return block_.Flush() && ok_; }

 private:
  TextBlock block_;
  FileTextSink sink_;
  NukaNukaTextFlags flags_;
  int slot_ = 0;
  bool ok_ = true;
};

bool IsRuleLine(const char* line, long length) {
  for (long i = 0; i < length; ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (b == '\r' && i + 1 < length && line[i + 1] == '\n') return true;
    if (IsLeadByte(b) && i + 1 < length) {
      const auto t = static_cast<unsigned char>(line[i + 1]);
      const bool rule = (b == 0x81 && (t == 0x7b || t == 0x7c || t == 0x62 || t == 0x61 || t == 0x81 ||
                                       t == 0x96 || t == 0x40)) ||
                        (b == 0x86 && t == 0xa4);
      if (!rule) return false;
      // Steps over the second byte of the pair, which must not be tested as a character of its
      // own: in 0x81 0x7b the 0x7b alone would be refused below.
      ++i;
      continue;
    }
    if (b != ' ' && b != '-' && b != '+' && b != '|' && b != '=' && b != '*') return false;
  }
  return true;
}

OwnLine ClassifyLine(char* line, long length) {
  if (!IsPuzzleLineChar(NukaNukaLineStart(), reinterpret_cast<const unsigned char*>(line))) return OwnLine::kOther;
  bool fullWidth = false;
  if (ValidateNukaNukaLine(length, fullWidth, line)) return OwnLine::kRow;
  // A line can pass the start test and still be a border of the grid, so it counts as bad only
  // when it is no rule line either.
  return IsRuleLine(line, length) ? OwnLine::kOther : OwnLine::kBadLine;
}

}  // namespace

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaZebReader(std::unique_ptr<File> text,
                                                                     const ReadContext& context) {
  return std::make_unique<ZebReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaZebWriter(File& out, const WriteOptions& options) {
  return std::make_unique<ZebWriter>(out, options);
}

bool NukaNukaTextFollowsOwnLayout(File& text, const ReadContext&) {
  return FollowsOwnLayout(text, 0, kNukaNukaHeading, ClassifyLine);
}

}  // namespace zeb
