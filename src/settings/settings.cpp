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
  // The defaults go into a new file under a name of its own, installed in one
  // step once all are written: a settings file that exists is never completed
  // later, so a failure must not leave one that holds only some of its keys.
  std::vector<std::string> values;
  std::vector<IniEntry> entries;
  for (const SettingKey& key : kAllSettings) values.push_back(std::to_string(key.defaultValue));
  for (size_t i = 0; i < kAllSettings.size(); ++i)
    entries.push_back({kAllSettings[i].section, kAllSettings[i].key, values[i]});
  const std::string text = NewIniText(entries);
  std::unique_ptr<PendingFile> pending = PendingFile::Create(settingsPath);
  if (!pending) return;
  const long size = static_cast<long>(text.size());
  if (pending->file().Write(text.data(), size) == size) pending->Commit();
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
