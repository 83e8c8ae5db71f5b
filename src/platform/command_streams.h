#pragma once
// The two streams that a command prints to: standard output and standard
// error as the file system gives them (FileSystem::StandardOutput), or any
// other files. What a command prints there is lines for a terminal, each
// built with Out() or Err() and escaped whole as PrintableText does when it
// is written, so a file name's ESC, CR or line feed never reaches the
// terminal raw and never breaks a line in two. Names are escaped here (or, for
// lines made on other threads, by AppendPrintable as they are made); the
// commands print them as they are. data() is standard
// output as it is, for the bytes of a text that a command writes there.

#include <concepts>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace zeb {

class CommandStreams;

// One line being printed: the pieces given with <<, written (escaped, with a
// line feed) when the line goes out of use at the end of its statement.
class PrintedLine {
 public:
  PrintedLine(CommandStreams& streams, bool error) : streams_(streams), error_(error) {}
  ~PrintedLine();
  PrintedLine(const PrintedLine&) = delete;
  PrintedLine& operator=(const PrintedLine&) = delete;

  PrintedLine& operator<<(std::string_view text) {
    text_ += text;
    return *this;
  }
  PrintedLine& operator<<(char c) {
    text_ += c;
    return *this;
  }
  template <std::integral Number>
  PrintedLine& operator<<(Number n) {
    text_ += std::to_string(n);
    return *this;
  }

 private:
  CommandStreams& streams_;
  bool error_;
  std::string text_;
};

class CommandStreams {
 public:
  CommandStreams(File& out, File& err) : out_(out), err_(err) {}
  // Writes what standard output still holds.
  ~CommandStreams() { FlushOut(); }
  CommandStreams(const CommandStreams&) = delete;
  CommandStreams& operator=(const CommandStreams&) = delete;

  // A line for standard output; lines are written in large blocks.
  PrintedLine Out() { return PrintedLine(*this, false); }
  // A line for standard error, written at once, after what standard output
  // holds (so a terminal shows the lines in the order they were made).
  PrintedLine Err() { return PrintedLine(*this, true); }
  // Several lines of the program's own (a usage text), each line as Out() or
  // Err() would print it.
  void OutLines(std::string_view text);
  void ErrLines(std::string_view text);

  // Writes what standard output holds. false once a write to it failed.
  bool FlushOut();
  // Standard output for bytes as they are, after what Out() holds.
  File& data() {
    FlushOut();
    return out_;
  }

  // The line `text` escaped, with its line feed, for `error` or standard output.
  void Print(std::string_view text, bool error);
  // Lines for standard output that are escaped already (AppendPrintable),
  // each with its line feed: made on other threads, written here in order.
  void OutEscaped(std::string_view lines);

 private:
  void PrintLines(std::string_view text, bool error);

  File& out_;
  File& err_;
  std::string held_;  // escaped lines for standard output
  bool outFailed_ = false;
};

}  // namespace zeb
