#include "zolmar/formats/zolmar_zeb_format.h"

#include "format_kit/own_layout_check.h"
#include "format_kit/text_output.h"
#include "platform/file_system.h"
#include "settings/settings.h"
#include "text/text_line.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_settings.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {
namespace {

// The own reader fills a collection of 100 slots at a time; each batch goes
// into memory and is handed out problem by problem, and the next batch goes on
// where the reader stopped.
class ZebReader : public FormatReader<ZolmarProblem> {
 public:
  ZebReader(std::unique_ptr<File> text, const ReadContext& context)
      : text_(std::move(text)),
        zero_(ReadSetting(*context.run, setting::kZolmarInZero, context.settingsPath)) {}

  bool Next(ZolmarProblem& problem) override {
    if (next_ == batch_ && !ReadBatch()) return false;
    const auto& bytes = slots_.bytes();
    const std::size_t at = static_cast<std::size_t>(next_++) * (kZolmarStatusSize + kZolmarCells);
    problem.status = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
    std::copy_n(bytes.begin() + static_cast<long>(at + kZolmarStatusSize), kZolmarCells,
                problem.cells.begin());
    return true;
  }

 private:
  bool ReadBatch() {
    if (ended_) return false;
    slots_ = MemoryFile();
    next_ = 0;
    const TextReadResult read = ReadZolmarText(slots_, scanner_, zero_);
    batch_ = read.problems;
    if (read.end == TextReadEnd::kTextReadFailed) Fail(text_->error());
    ended_ = read.end != TextReadEnd::kCollectionFull;
    return batch_ > 0 && !failed();
  }

  std::unique_ptr<File> text_;
  LineScanner scanner_{*text_, LineRule::kCrLfPieces};  // one for every batch: each goes on where the last stopped
  int zero_;
  MemoryFile slots_;
  int batch_ = 0;
  int next_ = 0;
  bool ended_ = false;
};

// The own writer, as to-text puts a collection at the end of an empty text:
// CR LF, then each problem after an empty line, in Shift-JIS.
class ZebWriter : public FormatWriter<ZolmarProblem> {
 public:
  ZebWriter(File& out, const WriteOptions& options)
      : block_(out), sink_(block_), flags_(ReadZolmarTextFlags(*options.run, options.settingsPath)) {
    char crLf[2];
    WriteCrLf(&block_, crLf);
  }

  bool Write(const ZolmarProblem& problem) override {
    ok_ = ok_ && WriteZolmarProblem(sink_, problem, slot_, flags_);
    slot_ = (slot_ + 1) % kZolmarSlots;
    return ok_;
  }
  bool Finish() override { return block_.Flush() && ok_; }

 private:
  bool ok_ = true;
  TextBlock block_;
  FileTextSink sink_;
  ZolmarTextFlags flags_;
  int slot_ = 0;
};

// The text follows the own layout only where the reader reads each row as
// the writer wrote it: a row of other than the cells the option needs is
// misread or dropped.
OwnLine ClassifyLine(char* line, long length, int zero) {
  switch (ClassifyZolmarLine(line, length, zero)) {
    case ZolmarLine::kNoRow:
      return OwnLine::kOther;  // the reader skips it, as it skips a ruled line
    case ZolmarLine::kRow:
      return OwnLine::kRow;
    default:
      return OwnLine::kBadLine;
  }
}

bool Follows(File& text, const ReadContext& context) {
  const int zero = ReadSetting(*context.run, setting::kZolmarInZero, context.settingsPath);
  return FollowsOwnLayout(text, 9, kZolmarHeading,
                          [zero](char* line, long length) { return ClassifyLine(line, length, zero); });
}

}  // namespace

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarZebReader(std::unique_ptr<File> text,
                                                                 const ReadContext& context) {
  return std::make_unique<ZebReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarZebWriter(File& out, const WriteOptions& options) {
  return std::make_unique<ZebWriter>(out, options);
}

bool ZolmarTextFollowsOwnLayout(File& text, const ReadContext& context) { return Follows(text, context); }

}  // namespace zeb
