#pragma once
// The options that the commands share (--kind, --settings, --set) and the
// parsing of a command's words. Used by the command line and by the window
// program's print command.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection/puzzle_kind.h"
#include "platform/file_system.h"
#include "settings/settings.h"

namespace zeb {

// A usage error: the message goes to stderr with the usage, exit code 2.
struct UsageError {
  std::string message;
};

struct CommandOptions {
  std::optional<PuzzleKind> kind;             // --kind zolmar|nukanuka
  std::optional<std::string> settingsPath;    // --settings FILE, made absolute
  std::vector<std::string> sets;              // --set KEY=VALUE, as given
  std::vector<std::string> positional;        // the other words, in order
  // Options of one command that take a value (--pdf, --printer, --encoding),
  // in the order given: name without the dashes, value.
  std::vector<std::pair<std::string, std::string>> valued;
  // Options of one command that take no value (--solutions), as given.
  std::vector<std::string> flags;

  bool HasFlag(std::string_view name) const;
  // The value of the valued option `name`, the last one given; nullopt when
  // it was not given.
  std::optional<std::string> Value(std::string_view name) const;
};

// Parses `words`. `valuedOptions` names the extra options (without "--") that
// the command accepts, each taking one value, and `flagOptions` those that take
// none. Returns the options, or a usage error for an unknown option, a missing
// value, a value given to a flag, or a --settings that names no file (empty, a
// directory, or relative to a current directory that is gone), asking `files`
// what --settings names.
struct ParseResult {
  std::optional<CommandOptions> options;
  std::optional<UsageError> error;
};
ParseResult ParseCommandOptions(FileSystem& files, const std::vector<std::string>& words,
                                const std::vector<std::string>& valuedOptions,
                                const std::vector<std::string>& flagOptions = {});

// `words` with each short option of `aliases` ("-s" for "size") spelt as its
// long one ("--size"), up to a "--" that ends the options.
std::vector<std::string> ExpandShortOptions(
    const std::vector<std::string>& words,
    const std::vector<std::pair<std::string, std::string>>& aliases);

// The kind: --kind when given, else from the extension of `collectionPath`
// (".zol", ".nuk", any case). nullopt when neither decides.
std::optional<PuzzleKind> ResolveKind(const CommandOptions& options,
                                      const std::string& collectionPath);

// The usage error of a collection whose kind neither --kind nor its extension
// tells.
UsageError CannotTellKind(const std::string& collectionPath);

// The settings path: --settings when given, else the file that the settings
// search finds (or where it would be: missing means defaults). Never creates it.
std::string ResolveSettingsPath(FileSystem& files, const CommandOptions& options);

// Adds every --set of the section `section` to `overrides`, the run's. An
// unknown key or a value that is not 0 or 1 yields a usage error.
std::optional<UsageError> ApplySettingOverrides(const CommandOptions& options,
                                                std::string_view section,
                                                SettingOverrides& overrides);

}  // namespace zeb
