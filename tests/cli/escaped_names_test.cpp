// Every command that prints a file name prints it escaped: an ESC, a CR or a
// line feed in the name never reaches the terminal raw and never breaks a
// line in two, on standard output or standard error alike. The commands run
// in this process on a file system in memory, which holds what they print.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/memory_file_system.h"
#include "recording_services.h"
#include "test_files.h"

namespace zeb::test {
namespace {

// The pieces between the control characters appear nowhere else in what the
// commands print, so any of them left over shows a name that went out raw.
const std::string kOdd = "/w/QQ\x1bRR\rSS\nTT";
const std::string kEscaped = "/w/QQ\\x1BRR\\x0DSS\\x0ATT";

const char kGrid[] = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

Bytes Collection() { return ZolmarCollectionOf({ZolmarCells(kGrid)}); }
const std::string kLine = std::string(kGrid) + "\n";
const std::string kText = "some text, and no collection at all\r\n";

struct NameCase {
  const char* name;
  std::vector<std::string> words;  // "@" stands in them for the odd name
  std::string suffix;              // the odd name and this hold `contents`, when there are any
  std::optional<Bytes> contents;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The words with "@" replaced by the odd name.
std::vector<std::string> Words(const NameCase& c) {
  std::vector<std::string> words;
  for (const std::string& word : c.words) {
    const auto at = word.find('@');
    words.push_back(at == std::string::npos ? word : word.substr(0, at) + kOdd + word.substr(at + 1));
  }
  return words;
}

class EscapedNames : public testing::TestWithParam<NameCase> {};

TEST_P(EscapedNames, EveryLineHoldsTheNameEscaped) {
  const NameCase& c = GetParam();
  MemoryFileSystem files;
  files.AddDirectory("/w");
  files.SetContents("/w/c.zol", Collection());
  files.SetContents("/w/in.txt", BytesOf(kLine));
  if (c.contents) files.SetContents(kOdd + c.suffix, *c.contents);
  RecordingServices services;
  RunContext context{files, services, {}, {}};
  RunCommandLine(context, Words(c));

  const std::string printed = Text(files.StandardOutputBytes()) + Text(files.StandardErrorBytes());
  EXPECT_NE(printed.find(kEscaped), std::string::npos) << printed;
  std::string rest = printed;
  for (std::size_t at; (at = rest.find(kEscaped)) != std::string::npos;) rest.erase(at, kEscaped.size());
  for (const char* piece : {"QQ", "RR", "SS", "TT", "\x1b", "\r"})
    EXPECT_EQ(rest.find(piece), std::string::npos) << "a raw piece " << piece << " in: " << printed;
}

// The commands that take a file name, each in a case where it prints one;
// `formats` takes none.
const NameCase kCases[] = {
    {"ToTextOfNoCollection", {"to-text", "--kind", "zolmar", "@", "/w/t.txt"}, "", BytesOf(kText)},
    {"ToCollectionOfAMissingText", {"to-collection", "/w/c.zol", "@"}, "", {}},
    {"ImportReadsAndTells", {"import", "--from", "line", "@.txt", "/w/new.zol"}, ".txt", BytesOf(kLine)},
    {"ImportIntoAnOddCollection", {"import", "--from", "line", "/w/in.txt", "@.zol"}, "", {}},
    {"ImportAnUnreadablePuzzle", {"import", "--from", "line", "@.txt", "/w/new.zol"}, ".txt", BytesOf("12\n")},
    {"ExportTellsWhereTo", {"export", "--to", "line", "/w/c.zol", "@.txt"}, "", {}},
    {"ExportImagesOfAnEmptySlot", {"export", "--to", "svg", "--slot", "2", "@.zol", "/w/images"}, ".zol",
     Collection()},
    {"SolveNamesEachProblem", {"solve", "@.zol"}, ".zol", Collection()},
    {"CheckNamesEachProblem", {"check", "@.zol"}, ".zol", Collection()},
    {"CheckTextNamesEachProblem", {"check", "--text", "--kind", "zolmar", "@.txt"}, ".txt", BytesOf(kLine)},
    {"SolveTextOfAMissingInput", {"solve", "--text", "--kind", "zolmar", "@.txt", "/w/out.txt"}, "", {}},
    {"ListOfNoCollection", {"list", "--kind", "zolmar", "@"}, "", BytesOf(kText)},
    {"PrintOfAnUnknownKind", {"print", "@"}, "", {}},
    {"PreviewWithAnOddSettingsName", {"preview", "--kind", "zolmar", "--settings", "@/"}, "", {}},
    {"AnUnknownCommand", {"@"}, "", {}},
};

INSTANTIATE_TEST_SUITE_P(EveryCommand, EscapedNames, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeb::test
