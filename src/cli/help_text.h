#pragma once
// What the programs say of themselves, written once from the command table:
// `zebconv --help`, `zebconv help COMMAND`, `zebconv-gui --help`, the manual
// pages zebconv(1) and zebconv-gui(1), and the bash completion of both.

#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"

namespace zeb {

struct OptionHelp {
  std::string_view name;         // without the dashes: "kind"
  std::string_view placeholder;  // of its value: "K"; empty for a flag
  std::string_view text;         // what it does, one sentence without the full stop
};

// What every option of every command means.
const std::vector<OptionHelp>& AllOptionHelp();

// The help of `name`, or nullptr when no option is so named.
const OptionHelp* FindOptionHelp(std::string_view name);

// The options of `command` as its synopsis names them, in that order, then
// those it takes that the synopsis leaves out: "kind", "settings", ...
std::vector<std::string> OptionsOf(const Command& command);

// The command named `name`, or nullptr.
const Command* FindCommand(std::string_view name);

// `zebconv help COMMAND`: its synopsis, what it does and each of its options.
std::string CommandHelp(const Command& command);

// The options that every command reads (--kind, --settings, --set), as the
// usage lists them.
std::string CommonOptionsText();

// `zebconv-gui --help`.
std::string WindowProgramUsage();

// The manual pages, in roff (man macros).
std::string CommandLineManualPage();
std::string WindowProgramManualPage();

// The bash completion of zebconv and zebconv-gui: commands, options, the
// values of options that have a few (kinds, formats, encodings), and file
// names: collections (*.zol, *.nuk) where a command reads one, any file
// elsewhere.
std::string BashCompletion();

}  // namespace zeb
