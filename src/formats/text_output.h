#pragma once
// A run's text output in one public format: the output checked once for
// every run that writes one (it is none of the files the run reads, and it may
// be written), opened (OutputFile: standard output for "-", else a new file
// installed only when whole), written through the format's writer and
// finished.

#include <memory>
#include <string>
#include <vector>

#include "collection/run_result.h"
#include "format_kit/format.h"
#include "formats/output_file.h"
#include "settings/run_context.h"

namespace zeb {

// What stands against writing the text output `output` of a run that reads
// `inputs`: it is one of them (kOutputIsAnInput), or it cannot be written as
// an output (not a regular file, read-only). Nothing for standard output
// ("-") or an output that may be written.
std::optional<RunResult> RefusedTextOutput(FileSystem& files, const std::string& output,
                                           const std::vector<std::string>& inputs);

template <class Problem>
class TextOutput {
 public:
  // Checks `output` (RefusedTextOutput) and opens it for `format`: ok with the
  // output in `*opened`, or the refusal or the failure to create it, and
  // nothing is opened.
  static RunResult Open(FileSystem& files, const Format<Problem>& format, const std::string& output,
                        const std::vector<std::string>& inputs, const WriteOptions& options,
                        std::unique_ptr<TextOutput>* opened) {
    opened->reset();
    if (std::optional<RunResult> refused = RefusedTextOutput(files, output, inputs)) return *refused;
    std::unique_ptr<OutputFile> out;
    if (Status created = OutputFile::Open(files, output, &out); !created.ok())
      return FileFailure(RunOutcome::kCannotCreateOutput, output, created);
    opened->reset(new TextOutput(output, std::move(out), format, options));
    return {};
  }

  // Why `problem` cannot be written in the format, or "" when it can.
  std::string Unwritable(const Problem& problem) const { return writer_->Unwritable(problem); }
  // Adds `problem`; a failure is kept for Finish to tell.
  void Write(const Problem& problem) { written_ = writer_->Write(problem) && written_; }
  // Ends the text and makes it final: ok, or kWriteFailed with the cause (a
  // file is then left as it was).
  RunResult Finish() {
    if (!writer_->Finish() || !written_)
      return FileFailure(RunOutcome::kWriteFailed, path_, WriteCause(out_->file()));
    if (Status committed = out_->Commit(); !committed.ok())
      return FileFailure(RunOutcome::kWriteFailed, path_, committed);
    return {};
  }

 private:
  TextOutput(std::string path, std::unique_ptr<OutputFile> out, const Format<Problem>& format,
             const WriteOptions& options)
      : path_(std::move(path)), out_(std::move(out)), writer_(format.makeWriter(out_->file(), options)) {}

  std::string path_;
  std::unique_ptr<OutputFile> out_;
  std::unique_ptr<FormatWriter<Problem>> writer_;
  bool written_ = true;
};

}  // namespace zeb
