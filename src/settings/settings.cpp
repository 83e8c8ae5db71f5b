#include "settings/settings.h"

#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/file_search.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace zeb {
namespace {

struct Override {
  SettingKey key;
  int value;
};

// Set by the command line before a run; the window never sets any.
std::vector<Override>& Overrides() {
  static std::vector<Override> overrides;
  return overrides;
}

bool SameKey(const SettingKey& a, const SettingKey& b) {
  return a.section == b.section && a.key == b.key;
}

}  // namespace

int ReadSetting(const SettingKey& key, const std::string& path) {
  for (const Override& entry : Overrides()) {
    if (SameKey(entry.key, key)) return entry.value;
  }
  return GetPrivateProfileInt(key.section, key.key, key.defaultValue, path);
}

void WriteSetting(const SettingKey& key, int value, const std::string& path) {
  WritePrivateProfileString(key.section, key.key, std::to_string(value), path);
}

void EnsureSettingsFile(std::string& settingsPath) {
  const FileSearchResult search = SearchForFile(settingsPath);
  if (search.found) {
    // A path the caller already resolved stays as it is.
    if (settingsPath == kSettingsFileName) settingsPath = search.path;
    return;
  }
  settingsPath = search.path;
  // The defaults go into a draft beside the file, installed in one step once
  // all are written: a settings file that exists is never completed later, so
  // a failure must not leave one that holds only some of its keys.
  const std::string draft = SiblingPath(settingsPath, "." + std::string(BaseName(settingsPath)) + ".new");
  if (!OpenFile(draft, OpenMode::kCreate)) return;
  bool written = true;
  for (const SettingKey& key : kAllSettings) {
    written = written && WritePrivateProfileString(key.section, key.key,
                                                   std::to_string(key.defaultValue), draft);
  }
  if (!written || !ReplaceFile(draft, settingsPath)) RemoveFile(draft);
}

std::optional<SettingKey> FindSetting(std::string_view section, std::string_view key) {
  for (const SettingKey& candidate : kAllSettings) {
    if (EqualsIgnoringAsciiCase(candidate.section, section) &&
        EqualsIgnoringAsciiCase(candidate.key, key))
      return candidate;
  }
  return std::nullopt;
}

void SetSettingOverride(const SettingKey& key, int value) {
  for (Override& entry : Overrides()) {
    if (SameKey(entry.key, key)) {
      entry.value = value;
      return;
    }
  }
  Overrides().push_back({key, value});
}

void ClearSettingOverrides() { Overrides().clear(); }

}  // namespace zeb
