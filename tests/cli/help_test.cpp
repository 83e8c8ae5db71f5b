// What the command line says of itself: every option explained, help for each
// command, manual pages that man reads without a warning and that name what
// --help names, and a bash completion that offers commands, options, their
// values and the files a command reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/help_text.h"
#include "run_program.h"
#include "test_files.h"

namespace zeb::test {
namespace {

ProgramResult Zebconv(const std::vector<std::string>& words) { return RunProgram(ZEBCONV_PROGRAM, words); }

// A new option without a line in the table of option help would be one that
// neither `help`, the manual page nor the completion explains.
TEST(HelpTest, EveryOptionOfEveryCommandIsExplained) {
  for (const auto& command : AllCommands()) {
    SCOPED_TRACE(std::string(command->name()));
    for (const std::string& option : OptionsOf(*command))
      EXPECT_NE(FindOptionHelp(option), nullptr) << "--" << option << " has no line in cli/help_text.cpp";
    for (const auto& [alias, name] : command->shortOptions())
      EXPECT_NE(FindOptionHelp(name), nullptr) << alias;
  }
}

TEST(HelpTest, EachCommandHasItsHelpBothWays) {
  for (const auto& command : AllCommands()) {
    const std::string name(command->name());
    SCOPED_TRACE(name);
    const ProgramResult help = Zebconv({"help", name});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.out.rfind("usage: zebconv " + name, 0), 0u) << help.out;
    for (const std::string& option : OptionsOf(*command))
      EXPECT_NE(help.out.find("\n  --" + option), std::string::npos) << option;
    // --help after the command: its help, not a usage error, and no work done.
    const ProgramResult asked = Zebconv({name, "--help"});
    EXPECT_EQ(asked.exitCode, 0);
    EXPECT_EQ(asked.out, help.out);
  }
  const ProgramResult unknown = Zebconv({"help", "frobnicate"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("no command 'frobnicate'"), std::string::npos);
  EXPECT_EQ(unknown.out, "");
}

// The pages as man shows them, without adjusting or hyphenation, so that
// every word can be found.
std::string Rendered(const std::string& page) {
  const ProgramResult shown = RunProgram(
      "/bin/sh", {"-c", "groff -man -Tutf8 -P-cbou -rLL=200n \"$0\" 2>&1", page});
  EXPECT_EQ(shown.exitCode, 0);
  return shown.out;
}

TEST(HelpTest, ManualPagesReadWithoutWarningsAndNameWhatHelpNames) {
  for (const char* page : {"zebconv.1", "zebconv-gui.1"}) {
    SCOPED_TRACE(page);
    const ProgramResult checked =
        RunProgram("/usr/bin/groff", {"-man", "-ww", "-z", "-Tutf8", ZEBCONV_DOCS_DIR "/" + std::string(page)});
    EXPECT_EQ(checked.exitCode, 0);
    EXPECT_EQ(checked.err, "");
  }
  const std::string cli = Rendered(ZEBCONV_DOCS_DIR "/zebconv.1");
  for (const auto& command : AllCommands()) {
    const std::string synopsis = "zebconv " + std::string(command->name());
    EXPECT_TRUE(cli.find(synopsis + " ") != std::string::npos || cli.find(synopsis + "\n") != std::string::npos)
        << command->name();
    for (const std::string& option : OptionsOf(*command))
      EXPECT_NE(cli.find("--" + option), std::string::npos) << option;
  }
  const std::string gui = Rendered(ZEBCONV_DOCS_DIR "/zebconv-gui.1");
  EXPECT_NE(gui.find("zebconv-gui [FILE]"), std::string::npos) << gui;
  EXPECT_NE(gui.find("zebconv(1)"), std::string::npos);
}

// What bash offers after the words typed so far, as it completes them with
// Debian's bash-completion and the generated script.
std::vector<std::string> Offered(const std::string& folder, const std::string& line) {
  const char* script = R"(
source /usr/share/bash-completion/bash_completion
source "$1"
COMP_LINE=$2
COMP_POINT=${#COMP_LINE}
read -ra COMP_WORDS <<< "$COMP_LINE"
[[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
if [[ ${COMP_WORDS[0]} == zebconv-gui ]]; then _zebconv_gui; else _zebconv; fi
printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort)";
  const ProgramResult run =
      RunProgram("/bin/bash", {"-c", script, "complete", ZEBCONV_DOCS_DIR "/zebconv.bash", line}, folder);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end > start) words.push_back(run.out.substr(start, end - start));
  }
  return words;
}

TEST(HelpTest, BashCompletesCommandsOptionsValuesAndFiles) {
  TempDir dir;
  for (const char* file : {"a.zol", "B.NUK", "notes.txt"}) WriteText(dir.File(file), "");
  std::filesystem::create_directory(dir.File("sub"));
  using Words = std::vector<std::string>;
  struct Case {
    const char* line;
    Words offered;
  };
  const Case cases[] = {
      {"zebconv to-", {"to-collection", "to-text"}},
      {"zebconv he", {"help"}},
      {"zebconv help thu", {"thumbnail"}},
      {"zebconv to-text --k", {"--kind"}},
      {"zebconv to-text --kind ", {"nukanuka", "zolmar"}},
      {"zebconv export --to s", {"svg"}},
      {"zebconv import --from p", {"pzprv3"}},
      {"zebconv export --encoding ", {"sjis", "utf-8"}},
      {"zebconv print --paper ", {"a4", "a5", "letter"}},
      {"zebconv thumbnail --", {"--help", "--kind", "--size"}},
      {"zebconv thumbnail -s ", {}},
      // A command that reads a collection first is offered collections and
      // folders; one that reads a text, any file.
      {"zebconv list ", {"B.NUK", "a.zol", "sub"}},
      {"zebconv to-text ", {"B.NUK", "a.zol", "sub"}},
      {"zebconv to-collection ", {"B.NUK", "a.zol", "notes.txt", "sub"}},
      {"zebconv-gui ", {"B.NUK", "a.zol", "notes.txt", "sub"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Offered(dir.path(), c.line), c.offered) << c.line;
  // Every format that import reads is offered after --from.
  const Words from = Offered(dir.path(), "zebconv import --from ");
  for (const char* format : {"line", "rows", "csv", "url", "zeb"})
    EXPECT_NE(std::find(from.begin(), from.end(), format), from.end()) << format;
}

}  // namespace
}  // namespace zeb::test
