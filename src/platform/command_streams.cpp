/*
 * Gathers escaped lines for standard output in `held_` and writes them as one block once 64 KiB
 * are held, before an error line, or on FlushOut().
 */
#include "platform/command_streams.h"

#include "platform/printable_text.h"

namespace zeb {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

PrintedLine::~PrintedLine() { streams_.Print(text_, error_); }

void CommandStreams::Print(std::string_view text, bool error) {
  if (error) {
    FlushOut();
    const std::string line = PrintableText(text) + '\n';
    (void)WriteAll(err_, line);  // nowhere left to tell of a failure
    return;
  }
  held_ += PrintableText(text);
  held_ += '\n';
  if (held_.size() >= kBlockSize) FlushOut();
}

void CommandStreams::OutEscaped(std::string_view lines) {
  held_ += lines;
  if (held_.size() >= kBlockSize) FlushOut();
}

void CommandStreams::OutLines(std::string_view text) { PrintLines(text, false); }
void CommandStreams::ErrLines(std::string_view text) { PrintLines(text, true); }

void CommandStreams::PrintLines(std::string_view text, bool error) {
  // "a\n\nb" gives three lines, the middle one empty; a line feed at the very end adds no further
  // line.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    Print(text.substr(0, end), error);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool CommandStreams::FlushOut() {
  // The first failed write is final: later text is dropped unwritten, and `held_` is still emptied
  // so that it cannot grow.
  if (!outFailed_ && !held_.empty()) outFailed_ = !WriteAll(out_, held_);
  held_.clear();
  return !outFailed_;
}

}  // namespace zeb
