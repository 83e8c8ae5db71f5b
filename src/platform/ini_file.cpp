#include "platform/ini_file.h"

#include <cerrno>
#include <climits>
#include <optional>
#include <vector>

#include "platform/ascii.h"
#include "platform/file_operations.h"

namespace zeb {
namespace {

// One line of the file: its text without the line end, and where it lies.
struct Line {
  std::string_view text;
  size_t end = 0;       // offset just past the line end (or past the text on an unended last line)
  bool ended = false;   // has a line end
};

std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < content.size()) {
    const size_t lf = content.find('\n', start);
    Line line;
    if (lf == std::string_view::npos) {
      line.text = content.substr(start);
      line.end = content.size();
    } else {
      line.text = content.substr(start, lf - start);
      line.end = lf + 1;
      line.ended = true;
    }
    if (!line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
    lines.push_back(line);
    start = line.end;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

std::optional<std::string_view> KeyName(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(0, equals));
}

// Where a key stands in the file. The first section and the first key of a
// name count; later duplicates are left as they are.
struct Location {
  bool sectionFound = false;
  size_t lastOfSection = 0;  // the last line of the section that is not blank
  bool keyFound = false;
  size_t keyLine = 0;
};

Location Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Location at;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i].text);
    if (!at.sectionFound) {
      if (name && EqualsIgnoringAsciiCase(*name, section)) {
        at.sectionFound = true;
        at.lastOfSection = i;
      }
      continue;
    }
    if (name) break;  // the next section begins
    if (!Trim(lines[i].text).empty()) at.lastOfSection = i;
    const auto found = KeyName(lines[i].text);
    if (found && EqualsIgnoringAsciiCase(*found, key)) {
      at.keyFound = true;
      at.keyLine = i;
      return at;
    }
  }
  return at;
}

// The whole file into `content`: ok, or the cause (ENOENT when it is missing).
Status ReadWholeFile(FileSystem& files, const std::string& path, std::string& content) {
  std::unique_ptr<File> file;
  if (Status opened = files.Open(path, OpenMode::kRead, &file); !opened.ok()) return opened;
  char chunk[16 * 1024];
  for (;;) {
    const long got = file->Read(chunk, sizeof chunk);
    if (got < 0) return file->error();
    if (got == 0) return {};
    content.append(chunk, static_cast<size_t>(got));
  }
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

// The line end of the file: that of its first ended line, CR LF for a new file.
std::string_view LineEndOf(const std::vector<Line>& lines, std::string_view content) {
  for (const Line& line : lines) {
    if (!line.ended) continue;
    const size_t textEnd = line.end - 1;
    return textEnd > 0 && content[textEnd - 1] == '\r' ? "\r\n" : "\n";
  }
  return "\r\n";
}

std::string Updated(std::string_view content, std::string_view section, std::string_view key,
                    std::string_view value) {
  const std::vector<Line> lines = SplitLines(content);
  const std::string_view eol = LineEndOf(lines, content);
  const Location at = Locate(lines, section, key);
  std::string result;
  if (at.keyFound) {
    // Keep the key as spelt and spaced there, and the line's own line end.
    const Line& line = lines[at.keyLine];
    const size_t lineStart = static_cast<size_t>(line.text.data() - content.data());
    size_t valueStart = line.text.find('=') + 1;
    while (valueStart < line.text.size() && IsBlank(line.text[valueStart])) ++valueStart;
    result.append(content.substr(0, lineStart + valueStart));
    result.append(value);
    result.append(content.substr(lineStart + line.text.size()));
    return result;
  }
  std::string entry = std::string(key) + "=" + std::string(value) + std::string(eol);
  if (at.sectionFound) {
    const Line& last = lines[at.lastOfSection];
    result.append(content.substr(0, last.end));
    if (!last.ended) result.append(eol);
    result.append(entry);
    result.append(content.substr(last.end));
    return result;
  }
  result.append(content);
  if (!lines.empty()) {
    if (!lines.back().ended) result.append(eol);
    if (!Trim(lines.back().text).empty()) result.append(eol);  // a blank line between sections
  }
  result.append("[").append(section).append("]").append(eol);
  result.append(entry);
  return result;
}

}  // namespace

int GetPrivateProfileInt(FileSystem& files, std::string_view section, std::string_view key,
                         int defaultValue, const std::string& path) {
  std::string content;
  if (!ReadWholeFile(files, path, content).ok()) return defaultValue;
  const std::vector<Line> lines = SplitLines(content);
  const Location at = Locate(lines, section, key);
  if (!at.keyFound) return defaultValue;
  const std::string_view text = lines[at.keyLine].text;
  return LeadingNumber(text.substr(text.find('=') + 1));
}

Status WritePrivateProfileString(FileSystem& files, std::string_view section,
                                 std::string_view key, std::string_view value,
                                 const std::string& path) {
  std::string content;
  // A file that exists but cannot be read is not rewritten: that would drop its other keys.
  const Status read = ReadWholeFile(files, path, content);
  if (!read.ok() && read.code() != ENOENT) return read;
  const std::string updated = Updated(content, section, key, value);
  if (read.ok() && updated == content) return {};
  std::unique_ptr<PendingFile> pending;
  if (Status created = PendingFile::Create(files, path, &pending); !created.ok()) return created;
  const long size = static_cast<long>(updated.size());
  if (pending->file().Write(updated.data(), size) != size) return pending->file().error();
  return pending->Commit();
}

}  // namespace zeb
