#pragma once
// A public puzzle format of one kind: a reader that yields the problems of a
// text one at a time, and a writer that takes them one at a time, so that
// texts of any size pass in constant memory.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "settings/run_context.h"

namespace zeb {

// A puzzle that could not be read whole, and why; the rest of the text is read.
struct Diagnostic {
  std::string file;
  long line = 0;
  std::string cause;
};

// "FILE:LINE: cause"
std::string DescribeDiagnostic(const Diagnostic& diagnostic);

using DiagnosticSink = std::function<void(const Diagnostic&)>;

struct ReadContext {
  std::string fileName;      // names the text in diagnostics
  std::string settingsPath;  // the own layout reads its input option from here
  DiagnosticSink report;     // may be empty: diagnostics are then dropped
  const bool* stop = nullptr;  // when it points to true, a reader reads no further
  // The run's file system, through which texts are opened, and its overrides
  // of the options; always given.
  const RunContext* run = nullptr;
};

template <class Problem>
class FormatReader {
 public:
  virtual ~FormatReader() = default;
  // true: `problem` holds the next problem of the text, as a to-collection run
  // would store it. false: the text ended, or reading it failed (failed()).
  virtual bool Next(Problem& problem) = 0;

  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }  // the cause of a failed read
  // The file's cause of a failed read, when the text itself could not be read.
  const Status& cause() const { return cause_; }

 protected:
  void Fail(std::string cause) { failure_ = cause.empty() ? "read failed" : std::move(cause); }
  void Fail(const Status& cause) {
    cause_ = cause;
    Fail(cause.message());
  }

 private:
  std::string failure_;
  Status cause_;
};

enum class TextEncoding { kUtf8, kShiftJis };
enum class LineEnding { kLf, kCrLf };

struct WriteOptions {
  TextEncoding encoding = TextEncoding::kUtf8;
  LineEnding lineEnd = LineEnding::kLf;
  std::string settingsPath;  // the own layout takes its output options from here
  const RunContext* run = nullptr;  // the run's overrides of them; always given
};

template <class Problem>
class FormatWriter {
 public:
  virtual ~FormatWriter() = default;
  // Why `problem` cannot be put down in this format without losing part of
  // it (a clue the format has no character for), or "" when it can.
  virtual std::string Unwritable(const Problem&) const { return ""; }
  // Adds one problem. false once writing has failed.
  virtual bool Write(const Problem& problem) = 0;
  // Writes what closes the text and everything still held. false when any write failed.
  virtual bool Finish() = 0;
};

// The name of this program's own text layout, a format of every kind.
inline constexpr std::string_view kOwnFormatName = "zeb";

template <class Problem>
struct Format {
  std::string_view name;         // as the command line names it
  std::string_view description;  // the form, and how detection knows it
  bool carriesSolutions = false;
  // A reader over `text`, open at its start.
  std::unique_ptr<FormatReader<Problem>> (*makeReader)(std::unique_ptr<File> text,
                                                        const ReadContext& context) = nullptr;
  // A writer into `out`; it only writes, in large pieces, and never seeks.
  std::unique_ptr<FormatWriter<Problem>> (*makeWriter)(File& out, const WriteOptions& options) = nullptr;
  // Whether the whole text follows the format, for formats whose reader
  // accepts anything (the own layout). nullptr: the text follows the format
  // when its reader reads it without a diagnostic.
  bool (*follows)(File& text, const ReadContext& context) = nullptr;
  // Each line is read on its own: the text cut after any LF reads, piece by
  // piece, as it reads whole (the pieces' line numbers counted on), so that
  // detection may read the pieces side by side.
  bool lineByLine = false;
};

// Every public format of a kind: each kind specialises FormatTable for its
// problem type in its own folder (zolmar/formats/zolmar_format_table.h), and
// kinds/formats/kinds_formats.h brings every specialisation in. Members:
//   Formats()        the formats, in the order `zebconv formats` lists them,
//                    the own layout (kOwnFormatName) last
//   kMadeTextFormat  the format that `make --text` writes without --to
template <class Problem>
struct FormatTable;

template <class Problem>
const std::vector<Format<Problem>>& Formats() {
  return FormatTable<Problem>::Formats();
}

}  // namespace zeb
