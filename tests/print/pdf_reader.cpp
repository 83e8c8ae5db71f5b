/*
 * Runs poppler's pdfinfo and pdftotext on a PDF and parses what they print into a page count, a
 * page size, text and word boxes. Every call starts a new process, so nothing is kept between
 * calls. ComparableLines works on strings alone: applying it both to the text read back and to the
 * expected lines removes the spacing that a PDF does not preserve.
 */
#include "pdf_reader.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <regex>
#include <sstream>

#include "platform/shift_jis.h"
#include "run_program.h"

namespace zeb::test {
namespace {

// The poppler tools by their place on PATH.
std::string Tool(const char* name) {
  const std::string path = QStandardPaths::findExecutable(QString::fromLatin1(name)).toStdString();
  // A missing tool is recorded as a test failure, but the empty path is still returned to the
  // caller.
  EXPECT_FALSE(path.empty()) << name << " (poppler-utils) is not installed";
  return path;
}

}  // namespace

int PdfPageCount(const std::string& path) {
  const ProgramResult info = RunProgram(Tool("pdfinfo"), {path});
  if (info.exitCode != 0) return -1;
  std::istringstream lines(info.out);
  std::string line;
  while (std::getline(lines, line)) {
    // rfind with position 0 matches at the start of the line alone. For "Pages:   3", substr(6)
    // leaves "   3", and stoi skips the blanks.
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  }
  return -1;
}

std::string PdfText(const std::string& path, int page, int dpi, int x, int y, int width, int height) {
  std::vector<std::string> arguments = {"-layout", "-enc", "UTF-8", "-f", std::to_string(page),
                                        "-l", std::to_string(page)};
  // A width of 0 asks for the whole page; dpi, x, y and height are then ignored.
  if (width != 0) {
    arguments.insert(arguments.end(), {"-r", std::to_string(dpi), "-x", std::to_string(x), "-y",
                                       std::to_string(y), "-W", std::to_string(width), "-H",
                                       std::to_string(height)});
  }
  // The options must come before the file names; "-" as the output file sends the text to stdout.
  arguments.insert(arguments.end(), {path, "-"});
  const ProgramResult result = RunProgram(Tool("pdftotext"), arguments);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return result.out;
}

std::string PdfPageSize(const std::string& path) {
  const ProgramResult info = RunProgram(Tool("pdfinfo"), {path});
  const std::regex size("Page size: +([0-9.]+ x [0-9.]+) pts");
  std::smatch match;
  if (!std::regex_search(info.out, match, size)) return {};
  return match[1];
}

std::vector<PdfWord> PdfWords(const std::string& path, int page) {
  const ProgramResult result =
      RunProgram(Tool("pdftotext"), {"-bbox", "-enc", "UTF-8", "-f", std::to_string(page), "-l",
                                     std::to_string(page), path, "-"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<PdfWord> words;
  // The iterator refers to both result.out and the regex, so both must outlive the loop.
  for (std::sregex_iterator it(result.out.begin(), result.out.end(), word), end; it != end; ++it) {
    const std::smatch& m = *it;
    words.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
  }
  return words;
}

std::vector<std::string> ComparableLines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  std::string line;
  while (std::getline(in, line, '\n')) {
    std::string cleaned;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 3, "\xe3\x80\x80") == 0) {  // U+3000
        cleaned += ' ';
        // The character has three bytes: two are skipped here and the third by the loop's own
        // step.
        i += 2;
      } else if (line[i] == '\f' || line[i] == '\r' || line[i] == '\t') {
        cleaned += ' ';
      } else {
        cleaned += line[i];
      }
    }
    std::string collapsed;
    for (char c : cleaned) {
      // Drops a blank at the start or after another blank, so "  1   2  " becomes "1 2 " and at
      // most one blank is left to trim.
      if (c == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
      collapsed += c;
    }
    while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
    if (!collapsed.empty()) lines.push_back(collapsed);
  }
  return lines;
}

std::vector<std::string> ComparableLines(const std::vector<std::string>& sjisLines) {
  std::string text;
  // The added newline keeps each Shift-JIS line separate when the joined text is split again.
  for (const std::string& line : sjisLines) text += SjisToUtf8(line) + "\n";
  return ComparableLines(text);
}

}  // namespace zeb::test
