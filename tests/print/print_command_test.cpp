// The print command as `zebconv print` hands it over: its words, its exit
// codes and its one line on stderr.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "pdf_reader.h"
#include "print_test_files.h"
#include "run_print_command.h"

namespace zeb::test {
namespace {

// Runs the print command in this process with chosen words, then checks the exit code, the text on
// stderr and the files left in a temporary directory. RunPrint puts the first two into a
// CommandRun, and the fixture gives a test a new directory with a ZOLMAR collection of three
// problems. Wrong words go through one parameterised test that expects code 2 and the usage text.
// Failures behind well-formed words expect code 1 and a message that starts with the program's
// name. Prints that succeed are checked by reading the PDF back.
struct CommandRun {
  int exitCode;
  std::string err;
};

// exitCode has no initial value, so it holds nothing usable until RunPrintWords has returned.
CommandRun RunPrint(std::vector<std::string> words) {
  CommandRun run;
  run.exitCode = RunPrintWords(std::move(words), &run.err);
  return run;
}

class PrintCommandTest : public testing::Test {
 protected:
  // Writes the collection alone. The settings file and the PDF are just names at this point, so a
  // test can take their absence afterwards as a result.
  void SetUp() override { WriteBytes(collection, ZolmarCollectionOf(3)); }

  // Must stay ahead of the paths: members are initialised in the order of declaration, and the
  // three paths below call dir.File().
  TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string collection = dir.File("c.zol");
  std::string pdf = dir.File("out.pdf");
};

// `says` is a part of the expected message, not the whole of it. `name` becomes the end of the
// test's name, so googletest needs it unique in the list and free of spaces and punctuation.
struct UsageCase {
  const char* name;
  std::vector<std::string> words;
  const char* says;
};

class PrintCommandUsageTest : public PrintCommandTest,
                              public testing::WithParamInterface<UsageCase> {};

TEST_P(PrintCommandUsageTest, UsageErrorExitsTwoWithTheUsage) {
  // A copy, because the parameter is const and the placeholders have to be replaced.
  std::vector<std::string> words = GetParam().words;
  for (std::string& word : words) {
    // The cases are built before a temporary directory exists, so they carry COLLECTION and PDF in
    // place of paths. Just whole words are replaced: {"--pdf", "PDF"} becomes --pdf and the path
    // of out.pdf, while --landscape=1 stays as it is.
    if (word == "COLLECTION") word = collection;
    if (word == "PDF") word = pdf;
  }
  const CommandRun run = RunPrint(words);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("usage: zebconv print"), std::string::npos) << run.err;
  // The words have to be refused before the output is created.
  EXPECT_FALSE(Exists(pdf));
}

// A case holds one mistake, so that its message cannot be hidden by another. KindUnclear names a
// file that is never created and still expects the usage error: the kind is settled from the words
// before the file is opened.
INSTANTIATE_TEST_SUITE_P(
    Words, PrintCommandUsageTest,
    testing::Values(
        UsageCase{"NoCollection", {"--pdf", "PDF"}, "needs one collection file"},
        UsageCase{"TwoCollections", {"--pdf", "PDF", "COLLECTION", "COLLECTION"}, "needs one"},
        UsageCase{"TwoDestinations", {"--pdf", "PDF", "--printer", "lp0", "COLLECTION"}, "at most one"},
        UsageCase{"UnknownOption", {"--copies", "2", "COLLECTION"}, "unknown option --copies"},
        UsageCase{"UnknownKind", {"--kind", "sudoku", "COLLECTION"}, "--kind must be"},
        UsageCase{"KindUnclear", {"--pdf", "PDF", "puzzles.txt"}, "cannot tell the kind"},
        // An input option is not an output option of the kind.
        UsageCase{"KeyOfAnotherSection", {"--set", "Kabe=1", "--pdf", "PDF", "COLLECTION"},
                  "unknown key 'Kabe'"},
        UsageCase{"ValueNotZeroOrOne", {"--set", "Keisen=2", "--pdf", "PDF", "COLLECTION"},
                  "must be 0 or 1"},
        UsageCase{"UnknownLayout", {"--layout", "boxes", "--pdf", "PDF", "COLLECTION"},
                  "--layout must be text or grid, not 'boxes'"},
        UsageCase{"PerPageNotAChoice", {"--layout", "grid", "--per-page", "3", "--pdf", "PDF", "COLLECTION"},
                  "--per-page must be 1, 2, 4, 6 or 12, not '3'"},
        UsageCase{"UnknownPaper", {"--layout", "grid", "--paper", "b5", "--pdf", "PDF", "COLLECTION"},
                  "--paper must be a4, letter or a5, not 'b5'"},
        // The text layout has no such choices: it prints as the text output.
        UsageCase{"GridOptionWithTheTextLayout", {"--solutions", "--pdf", "PDF", "COLLECTION"},
                  "--solutions needs --layout grid"},
        UsageCase{"FlagWithAValue", {"--layout", "grid", "--landscape=1", "--pdf", "PDF", "COLLECTION"},
                  "--landscape takes no value"},
        UsageCase{"BookletWithAPaper",
                  {"--layout", "grid", "--booklet", "--paper", "a4", "--pdf", "PDF", "COLLECTION"},
                  "--booklet prints A5 pages two to an A4 sheet"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

TEST_F(PrintCommandTest, MissingCollectionFailsAndIsNotCreated) {
  const std::string missing = dir.File("missing.zol");
  const CommandRun run = RunPrint({"--pdf", pdf, missing});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "zebconv: cannot open " + missing + ": No such file or directory\n");
  EXPECT_FALSE(Exists(missing)) << "printing must not make an empty collection";
  EXPECT_FALSE(Exists(pdf));
}

TEST_F(PrintCommandTest, NoDefaultDestinationIsAnError) {
  // Depends on the environment set by the test main: CUPS_SERVER names a socket that does not
  // exist, and LPDEST and PRINTER are unset. A default printer on the machine would otherwise be
  // found here.
  const CommandRun run = RunPrint({"--settings", settings, collection});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "zebconv: no default print destination (use --pdf OUT.pdf or --printer NAME)\n");
}

TEST_F(PrintCommandTest, UnknownPrinterIsAnError) {
  // The words are well formed and the name is looked up in vain, hence code 1 without the usage,
  // not 2.
  const CommandRun run = RunPrint({"--printer", "nowhere", collection});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "zebconv: no print destination named 'nowhere'\n");
}

TEST_F(PrintCommandTest, PdfInAMissingDirectoryFailsNamingIt) {
  const std::string unreachable = dir.File("no/such/dir/out.pdf");
  const CommandRun run = RunPrint({"--pdf", unreachable, collection});
  EXPECT_EQ(run.exitCode, 1);
  // rfind with position 0 matches at the start or not at all, so this is a test for a prefix. The
  // system's reason after the colon is left open.
  EXPECT_EQ(run.err.rfind("zebconv: cannot create " + unreachable + ": ", 0), 0u) << run.err;
}

TEST_F(PrintCommandTest, UnreadableCollectionLeavesAnEarlierPdfAlone) {
  // Shorter than a header: neither upgraded nor read.
  WriteText(collection, "zolmar");
  WriteText(pdf, "an earlier file");
  const CommandRun run = RunPrint({"--settings", settings, "--pdf", pdf, collection});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "zebconv: cannot upgrade " + collection + ": not a collection in the current layout\n");
  EXPECT_TRUE(ReadText(pdf) == "an earlier file");
  // The list also shows that no temporary file stays behind and that the file named by --settings
  // was not created on this failing path.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"c.zol", "out.pdf"}));
}

TEST_F(PrintCommandTest, PrintReplacesAnEarlierPdfAndKindComesFromTheOption) {
  const std::string named = dir.File("puzzles.bin");
  // One record with presence 1, 4 cells wide and 4 high, its cells derived from seed 1; it fits on
  // the single page expected below.
  WriteBytes(named, NukaNukaCollection({{1, 4, 4, 1}}));
  WriteText(pdf, "an earlier file");
  const CommandRun run = RunPrint({"--kind", "nukanuka", "--pdf", pdf, named});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(PdfPageCount(pdf), 1);
  // The escaped bytes are ぬかぬか in UTF-8, without the asterisk that precedes it in the header.
  EXPECT_NE(PdfText(pdf, 1).find("\xe3\x81\xac\xe3\x81\x8b\xe3\x81\xac\xe3\x81\x8b"), std::string::npos)
      << "the header *ぬかぬか";
}

// A PDF name that holds a FIFO, a device or a read-only file is refused and
// left as it is; a link is written through and stays a link.
TEST_F(PrintCommandTest, PdfOutputsThatMayNotBeReplacedAreRefused) {
  // Opening a FIFO for writing normally waits for a reader, so a command that tried it would hang
  // here instead of failing.
  const std::string fifo = dir.File("fifo.pdf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // A link is judged by what it leads to: this one ends at a device and is refused, while link.pdf
  // below ends at a regular file and is accepted.
  const std::string device = dir.File("device.pdf");
  std::filesystem::create_symlink("/dev/null", device);
  const std::string readOnly = dir.File("kept.pdf");
  WriteText(readOnly, "kept");
  ::chmod(readOnly.c_str(), 0444);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{fifo, "is not a regular file"}, {device, "is not a regular file"}, {readOnly, "is read-only"}};
  for (const auto& c : cases) {
    const CommandRun run = RunPrint({"--pdf", c.path, collection});
    EXPECT_EQ(run.exitCode, 1) << c.path;
    EXPECT_EQ(run.err, "zebconv: " + c.path + " " + c.reason + "\n");
  }
  // status() follows links and is_symlink() does not, so the second check proves that the name
  // itself still holds the link.
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_symlink(device));
  EXPECT_EQ(ReadText(readOnly), "kept");

  std::filesystem::create_directory(dir.File("real"));
  WriteText(dir.File("real/out.pdf"), "an earlier file");
  // The relative target is resolved from the directory of the link, not from the current
  // directory.
  std::filesystem::create_symlink("real/out.pdf", dir.File("link.pdf"));
  const CommandRun run = RunPrint({"--pdf", dir.File("link.pdf"), collection});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.pdf")));
  EXPECT_EQ(PdfPageCount(dir.File("real/out.pdf")), 1);
}

TEST_F(PrintCommandTest, OverridesHoldForOneCommandOnly) {
  ASSERT_EQ(RunPrint({"--settings", settings, "--set", "Keisen=1", "--pdf", pdf, collection}).exitCode, 0);
  EXPECT_NE(PdfText(pdf, 1).find("+-+-+"), std::string::npos) << "ruled with the override";
  // Writes over the same PDF, so the search below sees the second print alone. The settings file
  // does not exist, and Keisen falls back to its default of 0.
  ASSERT_EQ(RunPrint({"--settings", settings, "--pdf", pdf, collection}).exitCode, 0);
  EXPECT_EQ(PdfText(pdf, 1).find("+-+-+"), std::string::npos) << "not ruled without it";
  EXPECT_FALSE(Exists(settings)) << "an override never writes the settings file";
}

}  // namespace
}  // namespace zeb::test
