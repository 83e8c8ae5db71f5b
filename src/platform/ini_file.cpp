#include "platform/ini_file.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ascii.h"
#include "platform/file_operations.h"

namespace zeb {
namespace {

// A settings file can be of any size (a user may point --settings anywhere),
// so it is never held whole: it is scanned line by line, keeping only the
// start of each line (enough for any section or key name), and a write copies
// the untouched parts across in pieces.
constexpr std::size_t kLineHeadKept = 4096;
constexpr long kChunkSize = 64 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// One line of the file: where it lies, and what is known of its text (the
// line without its LF, and without a CR right before the LF or the end).
struct Line {
  FileOffset start = 0;
  FileOffset textEnd = 0;  // offset just past the text
  FileOffset end = 0;      // offset just past the line end (== textEnd on an unended last line)
  bool ended = false;      // has a line end
  bool crLf = false;       // its line end is CR LF
  FileOffset headStart = 0;  // offset of the text's first byte that is not blank
  std::string head;          // the first kLineHeadKept bytes of the text from there
  std::string valueHead;     // the first kLineHeadKept bytes from valueStart on
  bool blank = true;         // the whole text is blanks
  bool hasClose = false;   // the text holds a ']' (anywhere)
  FileOffset equals = -1;      // offset of the text's first '=', -1 when none
  FileOffset valueStart = -1;  // offset of the first non-blank after it (or textEnd)
};

// What the scanner knows of the file as a whole, for a write that appends.
struct FileShape {
  bool anyLine = false;
  FileOffset end = 0;       // just past the last line
  bool lastEnded = false;   // the last line has a line end
  bool lastBlank = true;    // the last line is blank
  bool eolKnown = false;
  bool crLf = true;         // the line end of the file: that of its first ended line
};

// Builds Lines from the bytes of a file, piece by piece. Blank lines play no
// part in finding a key, so only the others are handed on (a file of
// millions of blank lines costs little).
class LineScanner {
 public:
  // Calls `take(line)` for each complete line that is not blank; it returns
  // false to stop.
  explicit LineScanner(std::function<bool(const Line&)> take) : take_(std::move(take)) {}

  const FileShape& shape() const { return shape_; }

  // false once `take` asked to stop.
  bool Feed(const char* bytes, long count) {
    const char* p = bytes;
    const char* const end = bytes + count;
    while (p < end) {
      p = SkipEmptyLines(p, end);
      if (p == end) break;
      const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
      const char* stop = lf ? lf : end;
      Segment(p, stop);
      offset_ += stop - p;
      p = stop;
      if (!lf) break;
      if (!EndLine()) return false;
      ++offset_;
      ++p;
    }
    return true;
  }

  // The end of the file: a last line without a line end.
  void Finish() {
    // A CR at the very end belongs to no text.
    line_.textEnd = pendingCr_ ? offset_ - 1 : offset_;
    pendingCr_ = false;
    if (offset_ > line_.start) {
      line_.end = offset_;
      Take();
    }
  }

 private:
  // Bytes of the current line's text, [p, stop), at offset_. A CR at the
  // end of a piece waits: it belongs to the text unless an LF follows.
  void Segment(const char* p, const char* stop) {
    if (p == stop) return;
    if (pendingCr_) Text("\r", 1, offset_ - 1);
    pendingCr_ = stop[-1] == '\r';
    Text(p, stop - p - (pendingCr_ ? 1 : 0), offset_);
  }

  bool EndLine() {
    line_.ended = true;
    line_.crLf = pendingCr_;
    line_.textEnd = pendingCr_ ? offset_ - 1 : offset_;
    line_.end = offset_ + 1;
    pendingCr_ = false;
    if (!shape_.eolKnown) {
      shape_.eolKnown = true;
      shape_.crLf = line_.crLf;
    }
    const bool more = Take();
    Reset(offset_ + 1);
    return more;
  }

  // Empty lines at the start of a line, taken in one go: a padded file may
  // hold millions of them.
  const char* SkipEmptyLines(const char* p, const char* end) {
    if (pendingCr_ || offset_ != line_.start) return p;
    const char* const from = p;
    for (;;) {
      if (p < end && *p == '\n') {
        NoteEmptyLine(false);
        ++p;
      } else if (end - p >= 2 && p[0] == '\r' && p[1] == '\n') {
        NoteEmptyLine(true);
        p += 2;
      } else {
        break;
      }
    }
    offset_ += p - from;
    line_.start = offset_;
    if (p != from) shape_.end = offset_;
    return p;
  }

  void NoteEmptyLine(bool crLf) {
    if (!shape_.eolKnown) {
      shape_.eolKnown = true;
      shape_.crLf = crLf;
    }
    shape_.anyLine = shape_.lastEnded = shape_.lastBlank = true;
  }

  bool Take() {
    shape_.anyLine = true;
    shape_.end = line_.end;
    shape_.lastEnded = line_.ended;
    shape_.lastBlank = line_.blank;
    if (line_.blank) return true;
    if (line_.equals >= 0 && line_.valueStart < 0) line_.valueStart = line_.textEnd;
    return take_(line_);
  }

  void Reset(FileOffset start) {
    line_.start = start;
    line_.ended = line_.crLf = line_.hasClose = false;
    line_.blank = true;
    line_.head.clear();
    line_.valueHead.clear();
    line_.equals = line_.valueStart = -1;
  }

  static long FirstNotBlank(const char* p, long n) {
    for (long i = 0; i < n; ++i) {
      if (!IsBlank(p[i])) return i;
    }
    return -1;
  }

  static void Keep(std::string& head, const char* p, long n) {
    const size_t room = kLineHeadKept - std::min(kLineHeadKept, head.size());
    head.append(p, std::min(room, static_cast<size_t>(std::max(n, 0L))));
  }

  // Text bytes [p, p + n) at offset `at`.
  void Text(const char* p, long n, FileOffset at) {
    if (n <= 0) return;
    long from = 0;
    if (line_.blank) {
      from = FirstNotBlank(p, n);
      if (from < 0) return;  // still blank: nothing to keep
      line_.blank = false;
      line_.headStart = at + from;
    }
    Keep(line_.head, p + from, n - from);
    if (!line_.hasClose && std::memchr(p, ']', static_cast<size_t>(n))) line_.hasClose = true;
    from = 0;
    if (line_.equals < 0) {
      const auto* equals = static_cast<const char*>(std::memchr(p, '=', static_cast<size_t>(n)));
      if (!equals) return;
      line_.equals = at + (equals - p);
      from = equals - p + 1;
    }
    if (line_.valueStart < 0) {
      const long value = FirstNotBlank(p + from, n - from);
      if (value < 0) return;
      line_.valueStart = at + from + value;
      from += value;
    }
    Keep(line_.valueHead, p + from, n - from);
  }

  std::function<bool(const Line&)> take_;
  FileShape shape_;
  Line line_;
  FileOffset offset_ = 0;
  bool pendingCr_ = false;
};

// The section that `line` opens, when it is a section line. Names longer
// than the kept head match none of ours; such a line still ends a section.
std::optional<std::string_view> SectionName(const Line& line) {
  const std::string_view trimmed = Trim(line.head);
  if (trimmed.empty() || trimmed.front() != '[' || !line.hasClose) return std::nullopt;
  const size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return std::string_view();
  return Trim(trimmed.substr(1, close - 1));
}

std::optional<std::string_view> KeyName(const Line& line) {
  const std::string_view trimmed = Trim(line.head);
  if (line.blank || line.equals < 0) return std::nullopt;
  if (trimmed.empty()) return std::string_view();  // begins beyond the kept head: none of ours
  if (trimmed.front() == ';') return std::nullopt;
  const auto equals = static_cast<size_t>(line.equals - line.headStart);
  if (equals > line.head.size()) return std::string_view();
  return Trim(std::string_view(line.head).substr(0, equals));
}

// Where a key stands in the file. The first section and the first key of a
// name count; later duplicates are left as they are.
struct Location {
  bool sectionFound = false;
  Line lastOfSection;  // the last line of the section that is not blank
  bool keyFound = false;
  Line keyLine;
  FileShape file;  // only complete when the whole file was scanned
};

// Scans `file` from its start. `wholeFile` scans on after the key is found
// (a write needs the file's line end); a read stops there.
enum class ScanStatus { kScanned, kFailed };
ScanStatus Locate(File& file, std::string_view section, std::string_view key, bool wholeFile,
                  Location& at) {
  bool inSection = false;
  bool sectionDone = false;
  LineScanner scanner([&](const Line& line) {
    if (sectionDone) return wholeFile;
    const auto name = SectionName(line);
    if (!inSection) {
      if (name && EqualsIgnoringAsciiCase(*name, section)) {
        inSection = at.sectionFound = true;
        at.lastOfSection = line;
      }
      return true;
    }
    if (name) {  // the next section begins
      sectionDone = true;
      return wholeFile;
    }
    at.lastOfSection = line;
    const auto found = KeyName(line);
    if (found && EqualsIgnoringAsciiCase(*found, key)) {
      at.keyFound = true;
      at.keyLine = line;
      sectionDone = true;
      return wholeFile;
    }
    return true;
  });
  if (file.Seek(0, SeekOrigin::kStart) < 0) return ScanStatus::kFailed;
  char chunk[kChunkSize];
  for (;;) {
    const long got = file.Read(chunk, sizeof chunk);
    if (got < 0) return ScanStatus::kFailed;
    if (got == 0) break;
    if (!scanner.Feed(chunk, got)) return ScanStatus::kScanned;
  }
  scanner.Finish();
  at.file = scanner.shape();
  return ScanStatus::kScanned;
}

// The leading decimal number of `value`; 0 when it does not begin with a digit.
int LeadingNumber(std::string_view value) {
  value = Trim(value);
  long long number = 0;
  for (char c : value) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    if (number > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(number);
}

// Copies the bytes [from, to) of `in` to `out`.
bool CopyRange(File& in, FileOffset from, FileOffset to, File& out) {
  if (from >= to) return true;
  if (in.Seek(from, SeekOrigin::kStart) < 0) return false;
  char chunk[kChunkSize];
  while (from < to) {
    const long wanted = static_cast<long>(std::min<FileOffset>(sizeof chunk, to - from));
    const long got = in.Read(chunk, wanted);
    if (got <= 0) return false;
    if (out.Write(chunk, got) != got) return false;
    from += got;
  }
  return true;
}

// Writes to `out` what `in` (scanned into `at`) holds with `value` stored
// under `key` in `section`.
bool WriteUpdated(File& in, const Location& at, std::string_view section, std::string_view key,
                  std::string_view value, File& out) {
  const std::string_view eol = at.file.crLf ? "\r\n" : "\n";
  const FileOffset size = at.file.end;
  if (at.keyFound) {
    // Keep the key as spelt and spaced there, and the line's own line end.
    return CopyRange(in, 0, at.keyLine.valueStart, out) && WriteAll(out, value) &&
           CopyRange(in, at.keyLine.textEnd, size, out);
  }
  const std::string entry = std::string(key) + "=" + std::string(value) + std::string(eol);
  if (at.sectionFound) {
    const Line& last = at.lastOfSection;
    return CopyRange(in, 0, last.end, out) && (last.ended || WriteAll(out, eol)) &&
           WriteAll(out, entry) && CopyRange(in, last.end, size, out);
  }
  if (!CopyRange(in, 0, size, out)) return false;
  if (at.file.anyLine) {
    if (!at.file.lastEnded && !WriteAll(out, eol)) return false;
    if (!at.file.lastBlank && !WriteAll(out, eol)) return false;  // a blank line between sections
  }
  return WriteAll(out, "[" + std::string(section) + "]" + std::string(eol)) && WriteAll(out, entry);
}

bool AlreadyHolds(const Location& at, std::string_view value) {
  return at.keyFound && at.keyLine.textEnd - at.keyLine.valueStart == static_cast<FileOffset>(value.size()) &&
         std::string_view(at.keyLine.valueHead).substr(0, value.size()) == value;
}

}  // namespace

int GetPrivateProfileInt(FileSystem& files, std::string_view section, std::string_view key,
                         int defaultValue, const std::string& path) {
  std::unique_ptr<File> file;
  if (!files.Open(path, OpenMode::kRead, &file).ok()) return defaultValue;
  Location at;
  if (Locate(*file, section, key, false, at) != ScanStatus::kScanned || !at.keyFound)
    return defaultValue;
  return LeadingNumber(at.keyLine.valueHead);
}

Status WritePrivateProfileString(FileSystem& files, std::string_view section,
                                 std::string_view key, std::string_view value,
                                 const std::string& path) {
  std::unique_ptr<File> file;
  const Status opened = files.Open(path, OpenMode::kRead, &file);
  // A file that exists but cannot be read is not rewritten: that would drop its other keys.
  if (!opened.ok() && opened.code() != ENOENT) return opened;
  MemoryFile none;
  File& in = file ? *file : none;
  Location at;
  if (Locate(in, section, key, true, at) != ScanStatus::kScanned) return in.error();
  if (file && AlreadyHolds(at, value)) return {};
  std::unique_ptr<PendingFile> pending;
  if (Status created = PendingFile::Create(files, path, &pending); !created.ok()) return created;
  if (!WriteUpdated(in, at, section, key, value, pending->file()))
    return CauseIn(pending->file(), in, path);
  return pending->Commit();
}

std::string NewIniText(std::span<const IniEntry> entries) {
  MemoryFile text;
  for (const IniEntry& entry : entries) {
    Location at;
    Locate(text, entry.section, entry.key, true, at);
    MemoryFile updated;
    WriteUpdated(text, at, entry.section, entry.key, entry.value, updated);
    text = std::move(updated);
  }
  return std::string(text.bytes().begin(), text.bytes().end());
}

}  // namespace zeb
