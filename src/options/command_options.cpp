/*
 * Splits a command's words into options and positional words, and resolves the options that
 * commands share. Short options have to be expanded before parsing, because the parser takes a
 * word with a single dash as positional. Parsing settles --kind and --settings at once but keeps
 * each --set as text, since its key can be looked up only when the section is known. Faults come
 * back as usage errors rather than exceptions, and the first one ends the work.
 */
#include "options/command_options.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "kinds/kinds.h"
#include "kinds/kinds_settings.h"
#include "platform/file_search.h"
#include "platform/file_system.h"
#include "platform/paths.h"

namespace zeb {
namespace {

// A word shorter than the prefix compares as different, so "-" does not start with "--".
bool StartsWith(const std::string& word, std::string_view prefix) {
  return word.compare(0, prefix.size(), prefix) == 0;
}

std::optional<PuzzleKind> KindFromName(const std::string& name) {
  if (const KindDescription* kind = FindKindNamed(name)) return kind->kind;
  return std::nullopt;
}

// The settings file named by --settings, as an absolute path: the work files
// of an upgrade go beside it, so it must name a place in a directory.
std::optional<UsageError> ResolveSettingsOption(FileSystem& files, std::string& path) {
  // The empty path is turned away first, as `path.back()` below needs at least one character.
  if (path.empty()) return UsageError{"--settings needs a file name"};
  const std::optional<std::string> absolute = AbsolutePath(path);
  if (!absolute)
    return UsageError{"cannot tell where the settings file '" + path + "' is: " + Status::Error(errno, path).message()};
  FileInfo info;
  // A trailing slash counts as a directory even if nothing exists there. A path that Stat cannot
  // find passes, so --settings may name a file that does not exist yet.
  if (path.back() == '/' || (files.Stat(*absolute, &info).ok() && info.type == FileType::kDirectory))
    return UsageError{"--settings names a directory, not a file: '" + path + "'"};
  path = *absolute;
  return std::nullopt;
}

}  // namespace

bool CommandOptions::HasFlag(std::string_view name) const {
  return std::find(flags.begin(), flags.end(), name) != flags.end();
}

std::optional<std::string> CommandOptions::Value(std::string_view name) const {
  std::optional<std::string> value;
  // Runs to the end without stopping at a match, so a later value replaces an earlier one: "--slot
  // 1 --slot 2" gives "2".
  for (const auto& [option, given] : valued)
    if (option == name) value = given;
  return value;
}

ParseResult ParseCommandOptions(FileSystem& files, const std::vector<std::string>& words,
                                const std::vector<std::string>& valuedOptions,
                                const std::vector<std::string>& flagOptions) {
  CommandOptions options;
  bool onlyPositional = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (onlyPositional || !StartsWith(word, "--")) {
      options.positional.push_back(word);
      continue;
    }
    // The first "--" is dropped and ends the options. A second one falls into the branch above and
    // is kept as a positional word.
    if (word == "--") {
      onlyPositional = true;
      continue;
    }
    // Both "--name value" and "--name=value".
    std::string name = word.substr(2);
    std::optional<std::string> value;
    // Only the first equals sign splits, so "--set=KEY=1" gives the name "set" and the value
    // "KEY=1". "--to=" gives an empty value, which is not the same as a missing one.
    if (auto equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (std::find(flagOptions.begin(), flagOptions.end(), name) != flagOptions.end()) {
      if (value) return {std::nullopt, UsageError{"--" + name + " takes no value"}};
      options.flags.push_back(name);
      continue;
    }
    const bool known = name == "kind" || name == "settings" || name == "set" ||
                       std::find(valuedOptions.begin(), valuedOptions.end(), name) !=
                           valuedOptions.end();
    if (!known) return {std::nullopt, UsageError{"unknown option --" + name}};
    if (!value) {
      if (i + 1 >= words.size()) return {std::nullopt, UsageError{"--" + name + " needs a value"}};
      // Takes the next word whatever it looks like, even if it begins with dashes, and moves `i`
      // on so that it is not parsed again.
      value = words[++i];
    }
    if (name == "kind") {
      options.kind = KindFromName(*value);
      if (!options.kind)
        return {std::nullopt, UsageError{"--kind must be zolmar or nukanuka, not '" + *value + "'"}};
    } else if (name == "settings") {
      // On success the value has been replaced by its absolute path, which is what gets stored.
      if (auto error = ResolveSettingsOption(files, *value)) return {std::nullopt, *error};
      options.settingsPath = *value;
    } else if (name == "set") {
      options.sets.push_back(*value);
    } else {
      options.valued.emplace_back(name, *value);
    }
  }
  return {std::move(options), std::nullopt};
}

std::vector<std::string> ExpandShortOptions(
    const std::vector<std::string>& words,
    const std::vector<std::pair<std::string, std::string>>& aliases) {
  std::vector<std::string> expanded;
  bool onlyPositional = false;
  for (const std::string& word : words) {
    if (word == "--") onlyPositional = true;
    std::string spelt = word;
    for (const auto& [alias, name] : aliases) {
      // The whole word must equal the alias, so "-s=3" is not expanded. Words after "--" stay as
      // they are, since they are positional.
      if (!onlyPositional && word == alias) spelt = "--" + name;
    }
    expanded.push_back(std::move(spelt));
  }
  return expanded;
}

std::optional<PuzzleKind> ResolveKind(const CommandOptions& options,
                                      const std::string& collectionPath) {
  // An explicit --kind wins without a look at the extension, so a collection file may have any
  // name.
  if (options.kind) return options.kind;
  const std::string extension(Extension(collectionPath));
  if (const KindDescription* kind = FindKindOfExtension(extension)) return kind->kind;
  return std::nullopt;
}

UsageError CannotTellKind(const std::string& collectionPath) {
  return UsageError{"cannot tell the kind of '" + collectionPath +
                    "' (use --kind, or the extension .zol or .nuk)"};
}

std::string ResolveSettingsPath(FileSystem& files, const CommandOptions& options) {
  if (options.settingsPath) return *options.settingsPath;
  return SearchForFile(files, kSettingsFileName).path;
}

std::optional<UsageError> ApplySettingOverrides(const CommandOptions& options,
                                                std::string_view section,
                                                SettingOverrides& overrides) {
  for (const std::string& assignment : options.sets) {
    // Splits at the first equals sign; anything after it, a further one included, belongs to the
    // value and fails the number test.
    const auto equals = assignment.find('=');
    if (equals == std::string::npos)
      return UsageError{"--set needs KEY=VALUE, not '" + assignment + "'"};
    const std::string key = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    // The key is looked up within `section`, so a key that belongs only to another section is
    // reported as unknown.
    const std::optional<SettingKey> setting = FindSetting(AllSettings(), section, key);
    if (!setting)
      return UsageError{"unknown key '" + key + "' for section " + std::string(section)};
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "1x", " 1" and an empty value fail, while "01" reads as
    // 1. Overrides set before a faulty assignment stay set, so the caller should not use them
    // after an error.
    if (error != std::errc() || end != text.data() + text.size() || (value != 0 && value != 1))
      return UsageError{"the value of " + key + " must be 0 or 1, not '" + text + "'"};
    overrides.Set(*setting, value);
  }
  return std::nullopt;
}

}  // namespace zeb
