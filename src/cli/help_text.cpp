/*
 * Builds the help texts, both manual pages and the bash completion as strings from two sources:
 * the option table here and the commands' own descriptions from AllCommands(). OptionsOf collects
 * a command's option names from its synopsis and its declared lists, and FindOptionHelp supplies
 * the wording for each. Small helpers then shape the text for its reader: Paragraph and Wrapped
 * for the terminal, Roff and RoffParagraph for man, Words and FormatWords for the shell. The
 * layout of synopses and usage texts therefore matters, since several functions parse them again.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "cli/export_targets.h"
#include "formats/format_registry.h"
#include "kinds/kinds.h"

namespace zeb {
namespace {

// Names stand without their dashes. An empty placeholder marks an option that takes no value,
// which decides both how it is printed and whether completion expects a value after it. The manual
// page lists the options in this order.
const std::vector<OptionHelp> kOptions = {
    {"kind", "K", "zolmar or nukanuka; without it the collection's extension (.zol, .nuk, any case) decides"},
    {"settings", "FILE",
     "the settings file; without it the one that the settings search finds (./zebconv.ini, "
     "~/.config/zebconv, /etc/xdg/zebconv, the program's directory, PATH) is read, and none is created"},
    {"set", "KEY=VALUE",
     "overrides one option (0 or 1) of the section that the command reads, for this run only"},
    {"text", "", "read and write texts one problem at a time instead of collections"},
    {"answer", "", "judge each grid as a filled-in answer: complete, not finished, or the first rule it breaks"},
    {"from", "FORMAT", "the format of the inputs (see zebconv formats); without it each input's is detected"},
    {"to", "FORMAT",
     "the format to write (see zebconv formats); for export also svg or png, an image of each problem"},
    {"encoding", "utf-8|sjis", "the encoding of the text written (UTF-8 without it)"},
    {"line-end", "lf|crlf", "the line ends of the text written (LF without it)"},
    {"jobs", "N", "solve on N threads (the machine's cores without it); the output is the same for any N"},
    {"time-limit", "S", "search each problem for at most S seconds (60 without it; 0 for no limit)"},
    {"slot", "N", "only the problem of slot N, from 1"},
    {"solutions", "", "also the solutions: images NAME-001-solution, or printed pages after the problems"},
    {"dpi", "N", "dots per inch of PNG images (150 without it)"},
    {"layout", "text|grid", "print as text lines (the default, as the window prints) or as drawn grids"},
    {"per-page", "N", "with --layout grid: 1, 2, 4, 6 or 12 problems a page"},
    {"paper", "a4|letter|a5", "with --layout grid: the paper (A4 without it)"},
    {"landscape", "", "with --layout grid: the paper turned"},
    {"booklet", "", "with --layout grid: A5 pages imposed two to a side of A4 sheets in folding order"},
    {"pdf", "OUT.pdf", "print to this PDF file"},
    {"printer", "NAME", "print to this print destination"},
    {"size", "SIZE",
     "thumbnail: the picture's longer side in pixels (128 without it; also -s); make: a wall puzzle's board, "
     "WIDTHxHEIGHT, each side 2 to 100"},
    {"count", "N", "make N problems (1 without it)"},
    {"givens", "MAX", "make ZOLMAR problems of at most MAX givens (17 to 81)"},
    {"symmetry", "S", "the made problems' clues keep none, rotational (a half turn), mirror or diagonal symmetry"},
    {"minimal", "", "make ZOLMAR problems that lose their one solution when any given is taken away"},
    {"seed", "N", "make the problems that this number makes, the same ones every time (the last line names it)"},
    {"snapshot", "OUT.png", "draw the window into this PNG file once it has shown everything, and close it"},
};

// The values that completion offers for an option, beyond the formats.
struct OptionValues {
  // Spelled as in OptionHelp::name, without dashes, because BashCompletion compares the two.
  std::string_view option;
  std::string_view words;  // "" with `files`
  std::string_view files;  // the extension of the files it names, "" for none
};
// An option listed here gets a completion branch of its own and is left out of the branch that
// offers nothing. from and to are absent because their words are computed from the format tables.
constexpr OptionValues kOptionValues[] = {
    {"kind", "zolmar nukanuka", ""}, {"encoding", "utf-8 sjis", ""}, {"line-end", "lf crlf", ""},
    {"layout", "text grid", ""},     {"symmetry", "none rotational mirror diagonal", ""},     {"paper", "a4 letter a5", ""},  {"per-page", "1 2 4 6 12", ""},
    {"settings", "", "ini"},         {"pdf", "", "pdf"},             {"snapshot", "", "png"},
};

// A summary's lines joined into one paragraph.
std::string Paragraph(std::string_view text) {
  std::string joined;
  bool space = false;
  for (const char c : text) {
    if (c == '\n' || c == ' ') {
      // A blank is only remembered here and written before the next visible character. Runs of
      // blanks and line breaks thus shrink to one, and those at either end vanish: "  a \n  b "
      // becomes "a b".
      space = !joined.empty();
      continue;
    }
    if (space) joined += ' ';
    space = false;
    joined += c;
  }
  return joined;
}

// `text` wrapped at 78 columns, every line indented by `indent` spaces but
// the first, which starts where the caller left off.
std::string Wrapped(const std::string& text, size_t indent, size_t column) {
  std::string out;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    // `column` beyond `indent` means that the line already holds something, so a blank is due
    // before the word. At column 70 a 7-letter word still fits, ending at 78, while an 8-letter
    // one moves to the next line. A word too long for a whole line is not broken.
    if (column > indent && column + 1 + word.size() > 78) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
    } else if (column > indent) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out;
}

std::string OptionLine(const OptionHelp& option) {
  std::string line = "  --" + std::string(option.name);
  if (!option.placeholder.empty()) line += " " + std::string(option.placeholder);
  // Descriptions start at column 20 when the option leaves room: "  --kind K" is 10 long and is
  // padded to 20. "  --encoding utf-8|sjis" is 23 long and is padded to 25, so its description
  // begins further right on the first line only.
  line.resize(std::max<size_t>(line.size() + 2, 20), ' ');
  return line + Wrapped(std::string(option.text), 20, line.size()) + "\n";
}

// roff: backslashes and hyphens escaped, a line never starting with a dot.
std::string Roff(std::string_view text) {
  std::string out;
  // Working character by character keeps the added backslashes from being escaped again. The input
  // must be plain text: markup such as \fI has to be added around the result, or it would be
  // printed literally.
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

std::string RoffParagraph(std::string_view text) {
  std::string out = Roff(text);
  // roff takes a line that starts with a dot or an apostrophe as a request, and the zero-width \&
  // prevents that. Only the start of the whole text is checked, so text with line breaks has to go
  // through Paragraph first. The guard goes in after escaping, which would otherwise spoil its
  // backslash.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out + "\n";
}

// The words after the options in a synopsis: "COLLECTION", "TEXT", ...
std::vector<std::string> Arguments(std::string_view synopsis) {
  std::vector<std::string> arguments;
  // Matches capital words of two or more letters that stand between blanks, with or without "..."
  // after them. The "K]" and "FILE]" of bracketed options fail at the bracket, so the synopsis of
  // to-text yields COLLECTION and TEXT. The lookahead leaves the following blank unread, since the
  // next word needs it for its own match.
  static const std::regex kArgument(R"((?:^|\s)([A-Z][A-Z.]*[A-Z])(?:\.\.\.)?(?=\s|$))");
  // The match iterators point into this string, so it has to be a named copy that outlives the
  // loop.
  const std::string text(synopsis);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kArgument); it != std::sregex_iterator(); ++it)
    arguments.push_back((*it)[1]);
  return arguments;
}

// The forms of a command's synopsis, each one line that starts with the
// command's name: "export --to FORMAT ..." and "export --to svg|png ...", or
// the two sides of "solve ... | solve --text ...".
std::vector<std::string> SynopsisForms(const Command& command) {
  const std::string name(command.name());
  std::string text = Paragraph(command.synopsis());
  std::vector<std::string> forms;
  // The longer separators come first: the plain " solve " also occurs inside " | solve " and would
  // leave a stray bar at the end of the form before it.
  for (const std::string& separator :
       {" | " + name + " ", " zebconv " + name + " ", " " + name + " "}) {
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator)) {
      forms.push_back(text.substr(0, at));
      // Erases up to the command's name, so that the next form starts with it: for " | solve " (9
      // characters) the form and 3 more go, leaving "solve ...". The rest has no blank before its
      // name, so the same spot cannot match again and the loop ends.
      text.erase(0, at + separator.size() - name.size() - 1);
    }
  }
  // The last form has no separator after it; a synopsis with a single form comes back whole here.
  forms.push_back(text);
  return forms;
}

std::string Words(const std::vector<std::string>& words) {
  std::string joined;
  // The shell splits the result at blanks, and the completion script puts such lists in single
  // quotes, so no word may contain a blank or a single quote.
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// Every format name of every kind (and the export targets), for --from and --to.
std::vector<std::string> FormatWords(bool withTargets) {
  // The set merges names that several kinds share and sorts them, so the script comes out the same
  // whatever order the tables have.
  std::set<std::string> names;
  for (const KindDescription* kind : AllKinds())
    VisitProblemType(kind->kind, [&names](auto problem) {
      for (const auto& format : Formats<decltype(problem)>()) names.insert(std::string(format.name));
    });
  if (withTargets) {
    for (const ExportTarget& target : ExportTargets()) names.insert(std::string(target.name));
  }
  return {names.begin(), names.end()};
}

}  // namespace

const std::vector<OptionHelp>& AllOptionHelp() { return kOptions; }

// The pointer leads into kOptions and stays valid while the program runs; an unknown name gives
// null.
const OptionHelp* FindOptionHelp(std::string_view name) {
  for (const OptionHelp& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// The order is that of first mention in the synopsis, followed by declared options that the
// synopsis leaves out. For export this gives to, encoding, line-end, kind, settings, slot,
// solutions, dpi, although its second form repeats three of them.
std::vector<std::string> OptionsOf(const Command& command) {
  std::vector<std::string> options;
  const auto add = [&](const std::string& name) {
    if (std::find(options.begin(), options.end(), name) == options.end()) options.push_back(name);
  };
  // Captures the name without its dashes, inner hyphens included, so "--line-end" yields
  // "line-end". Short spellings with a single dash do not match.
  static const std::regex kOption(R"(--([a-z][a-z-]*))");
  const std::string synopsis(command.synopsis());
  for (auto it = std::sregex_iterator(synopsis.begin(), synopsis.end(), kOption); it != std::sregex_iterator(); ++it)
    add((*it)[1]);
  for (const std::string& name : command.valuedOptions()) add(name);
  for (const std::string& name : command.flagOptions()) add(name);
  return options;
}

// The command stays owned by the AllCommands() list, so callers must not delete it; an unknown
// name gives null.
const Command* FindCommand(std::string_view name) {
  for (const auto& command : AllCommands()) {
    if (command->name() == name) return command.get();
  }
  return nullptr;
}

std::string CommandHelp(const Command& command) {
  std::string text = "usage: zebconv " + std::string(command.synopsis()) + "\n\n";
  // The summary is joined and wrapped anew, while the synopsis above keeps its own line breaks and
  // indentation.
  text += Wrapped(Paragraph(command.summary()), 0, 0) + "\n";
  const std::vector<std::string> options = OptionsOf(command);
  if (!options.empty()) text += "\noptions:\n";
  for (const std::string& name : options) {
    // An option without an entry in kOptions is passed over silently, so a new option needs an
    // entry there to appear in its command's help.
    if (const OptionHelp* option = FindOptionHelp(name)) text += OptionLine(*option);
  }
  return text;
}

std::string CommonOptionsText() {
  std::string text;
  // The lookup result is used without a null check: these three names must stay in kOptions.
  for (const char* name : {"kind", "settings", "set"}) text += OptionLine(*FindOptionHelp(name));
  return text;
}

std::string WindowProgramUsage() {
  // WindowProgramManualPage takes its description from this text by skipping exactly three lines:
  // two of usage and the blank one. A change to that opening has to be matched there.
  return "usage: zebconv-gui [FILE]\n"
         "       zebconv-gui print | export | thumbnail | view ...\n\n"
         "Opens the main window of zebconv: collection files on the left, text files on the\n"
         "right, the commands between them. With FILE, the window opens in FILE's folder with\n"
         "FILE selected: a collection in the left pane, any other file in the right one.\n"
         "The commands print, export --to png, thumbnail and view are those of zebconv(1),\n"
         "which hands them over to this program; see zebconv --help.\n";
}

std::string CommandLineManualPage() {
  std::string page = std::string(".TH ZEBCONV 1 \"\" \"zebconv ") + std::string(kVersion) + "\" \"User Commands\"\n";
  page += ".SH NAME\nzebconv \\- convert ZOLMAR and NukaNuka puzzle collections to and from text, and print them\n";
  // Synopses are read word by word: not hyphenated, not stretched.
  page += ".SH SYNOPSIS\n.nh\n.ad l\n.B zebconv\n.br\n";
  for (const auto& command : AllCommands()) {
    // The bold request covers only its own line, so the form follows on the next one in plain
    // type. The .br keeps roff from filling the forms into one running paragraph.
    for (const std::string& form : SynopsisForms(*command)) page += ".B zebconv\n" + RoffParagraph(form) + ".br\n";
  }
  page += ".B zebconv help\n[\\fICOMMAND\\fR]\n.br\n.B zebconv \\-\\-version\n.ad b\n.hy\n";
  page += ".SH DESCRIPTION\n";
  page += RoffParagraph(
      "zebconv converts puzzle collections between their binary collection files (ZOLMAR 9x9 digit "
      "puzzles, *.zol; NukaNuka wall puzzles, *.nuk) and Shift-JIS text, and prints them. Without "
      "arguments it opens the main window, zebconv-gui(1).");
  page += ".SH COMMANDS\n";
  for (const auto& command : AllCommands()) {
    // After .TP the next line is the tag and what follows is its indented text. Summaries may
    // contain line breaks, as that of export does, hence Paragraph before RoffParagraph.
    page += ".TP\n.B " + Roff(command->name()) + "\n" + RoffParagraph(Paragraph(command->summary()));
  }
  page += ".TP\n.B help\n" + RoffParagraph("the usage of every command, or with COMMAND that command's, with its options");
  page += ".SH OPTIONS\n";
  for (const OptionHelp& option : kOptions) {
    page += ".TP\n.B \\-\\-" + Roff(option.name);
    // The italic markup is added outside Roff, which would escape its backslashes.
    if (!option.placeholder.empty()) page += " \\fI" + Roff(option.placeholder) + "\\fR";
    page += "\n" + RoffParagraph(option.text);
  }
  page += ".TP\n.B \\-\\-help\n" + RoffParagraph("after a command: that command's usage and options; alone: every command's");
  page += ".SH \"EXIT STATUS\"\n" + RoffParagraph("0 done; 1 the work failed (one line on standard error names the file and the cause); 2 usage error (the usage on standard error).");
  page += ".SH FILES\n.TP\n.I zebconv.ini\n" +
          RoffParagraph("the settings, looked for in the current directory, ~/.config/zebconv, /etc/xdg/zebconv, the program's directory and PATH");
  page += ".SH \"SEE ALSO\"\n.BR zebconv\\-gui (1)\n";
  return page;
}

std::string WindowProgramManualPage() {
  std::string page = std::string(".TH ZEBCONV\\-GUI 1 \"\" \"zebconv ") + std::string(kVersion) + "\" \"User Commands\"\n";
  page += ".SH NAME\nzebconv\\-gui \\- the window of zebconv, the puzzle collection converter\n";
  page += ".SH SYNOPSIS\n.B zebconv\\-gui\n[\\fIFILE\\fR]\n.br\n";
  // Written by hand to match the second usage line of WindowProgramUsage, which is skipped below;
  // the two have to be changed together.
  page += ".B zebconv\\-gui\n\\fBprint\\fR | \\fBexport\\fR | \\fBthumbnail\\fR | \\fBview\\fR ...\n";
  page += ".SH DESCRIPTION\n";
  std::istringstream usage(WindowProgramUsage());
  std::string line, paragraph;
  // Drops the two usage lines and the blank line after them, since the synopsis above already
  // shows the forms. The remaining lines become one paragraph.
  std::getline(usage, line);
  std::getline(usage, line);
  std::getline(usage, line);
  while (std::getline(usage, line)) paragraph += line + " ";
  page += RoffParagraph(Paragraph(paragraph));
  page += RoffParagraph(
      "The window is in Japanese under a Japanese locale and in English under any other; Qt's own "
      "dialogs follow the locale. Only one window runs for each user: a second start brings it "
      "forward, and opens its FILE there.");
  page += ".SH ENVIRONMENT\n.TP\n.B LANG, LC_ALL, LC_MESSAGES\n" + RoffParagraph("the language of the window");
  page += ".SH FILES\n.TP\n.I zebconv.ini\n" +
          RoffParagraph("the settings, created with their defaults in the current directory when none is found");
  page += ".SH \"SEE ALSO\"\n.BR zebconv (1)\n";
  return page;
}

std::string BashCompletion() {
  std::vector<std::string> names;
  for (const auto& command : AllCommands()) names.emplace_back(command->name());
  // The script decides in this order: the first word completes to a command, the word after help
  // to a command name, then the preceding word is tested for an option that wants a value, and
  // only then does the command itself count. _init_completion comes from the bash-completion
  // package and fills cur, prev, words and cword.
  std::string script =
      "# bash completion for zebconv and zebconv-gui, made from the programs' command table\n"
      "_zebconv()\n{\n"
      "    local cur prev words cword\n"
      "    _init_completion || return\n"
      "    local commands='" + Words(names) + " help'\n"
      "    if ((cword == 1)); then\n"
      "        COMPREPLY=($(compgen -W \"$commands --help --version\" -- \"$cur\"))\n"
      "        return\n"
      "    fi\n"
      "    local command=${words[1]}\n"
      "    if [[ $command == help ]]; then\n"
      "        ((cword == 2)) && COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
      "        return\n"
      "    fi\n"
      "    case $prev in\n";
  for (const OptionValues& values : kOptionValues) {
    script += "        --" + std::string(values.option) + ")\n            ";
    // An entry with an extension completes file names through _filedir; one without it offers its
    // fixed words.
    script += values.files.empty() ? "COMPREPLY=($(compgen -W '" + std::string(values.words) + "' -- \"$cur\"))"
                                   : "_filedir '" + std::string(values.files) + "'";
    script += "\n            return\n            ;;\n";
  }
  script += "        --from)\n            COMPREPLY=($(compgen -W '" + Words(FormatWords(false)) +
            "' -- \"$cur\"))\n            return\n            ;;\n";
  script += "        --to)\n            COMPREPLY=($(compgen -W '" + Words(FormatWords(true)) +
            "' -- \"$cur\"))\n            return\n            ;;\n";
  // Options whose value is no file and has no few words: nothing to offer.
  std::string free;
  // Collects the options that take a value but have nothing to suggest into one case pattern,
  // beginning "--set|--jobs|--time-limit". Their branch returns without suggestions; otherwise the
  // script would go on to offer file names where a number or a name belongs.
  for (const OptionHelp& option : kOptions) {
    const bool offered = option.name == "from" || option.name == "to" ||
                         std::any_of(std::begin(kOptionValues), std::end(kOptionValues),
                                     [&](const OptionValues& v) { return v.option == option.name; });
    if (!option.placeholder.empty() && !offered) free += (free.empty() ? "--" : "|--") + std::string(option.name);
  }
  for (const auto& command : AllCommands()) {
    // Each alias brings its own leading bar, which relies on the loop above having put at least
    // one option into the pattern. Every short spelling lands here, so after any of them nothing
    // is offered.
    for (const auto& [alias, name] : command->shortOptions()) free += "|" + alias;
  }
  script += "        " + free + ")\n            return\n            ;;\n    esac\n";
  script += "    case $command in\n";
  for (const auto& command : AllCommands()) {
    std::vector<std::string> options;
    for (const std::string& name : OptionsOf(*command)) options.push_back("--" + name);
    // --help is added by hand because it works after every command without being among the options
    // a command declares.
    options.push_back("--help");
    const std::vector<std::string> arguments = Arguments(command->synopsis());
    // The first argument decides the filter for all file names of the command: to-text starts with
    // COLLECTION and is offered .zol and .nuk files, to-collection starts with TEXT and is offered
    // files of any name.
    const bool collection = !arguments.empty() && arguments.front() == "COLLECTION";
    script += "        " + std::string(command->name()) + ")\n";
    script += "            if [[ $cur == -* ]]; then\n";
    script += "                COMPREPLY=($(compgen -W '" + Words(options) + "' -- \"$cur\"))\n";
    script += collection ? "            else\n                _filedir '@(zol|nuk)'\n"
                         : "            else\n                _filedir\n";
    script += "            fi\n            ;;\n";
  }
  script += "    esac\n} &&\n    complete -F _zebconv zebconv\n\n";
  // The window program opens a single FILE, so file names are offered for the first word only.
  script +=
      "_zebconv_gui()\n{\n"
      "    local cur prev words cword\n"
      "    _init_completion || return\n"
      "    ((cword == 1)) && _filedir\n"
      "} &&\n    complete -F _zebconv_gui zebconv-gui\n";
  return script;
}

}  // namespace zeb
