#pragma once
// The INI reader and writer behind the settings file. Section and key names are
// compared without regard to ASCII case; lines that are not touched are kept.
// Files of any size are read and rewritten in small, bounded memory.

#include <span>
#include <string>
#include <string_view>

namespace zeb {

// The value of `key` in `section` of the INI file at `path` as an integer:
// `defaultValue` when the file, the section or the key is missing; 0 when the
// value does not begin with a decimal number (empty, "-1", "x"). Blanks around
// the value are ignored.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::string& path);

// Stores `value` under `key` in `section`, creating the file, the section or the
// key when missing and keeping every other line. The file is replaced in one
// step (a temporary file beside it, renamed over it), so it holds either its
// old or its new content. false on failure; the file is then unchanged.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path);

// One key to store, for NewIniText.
struct IniEntry {
  std::string_view section;
  std::string_view key;
  std::string_view value;
};

// The text of a new INI file into which `entries` were stored in turn, each as
// WritePrivateProfileString would store it.
std::string NewIniText(std::span<const IniEntry> entries);

}  // namespace zeb
