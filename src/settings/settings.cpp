#include "settings/settings.h"

#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/file_search.h"
#include "platform/file_operations.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace zeb {
namespace {

bool SameKey(const SettingKey& a, const SettingKey& b) {
  return a.section == b.section && a.key == b.key;
}

}  // namespace

void SettingOverrides::Set(const SettingKey& key, int value) {
  for (Override& entry : overrides_) {
    if (SameKey(entry.key, key)) {
      entry.value = value;
      return;
    }
  }
  overrides_.push_back({key, value});
}

std::optional<int> SettingOverrides::Find(const SettingKey& key) const {
  for (const Override& entry : overrides_) {
    if (SameKey(entry.key, key)) return entry.value;
  }
  return std::nullopt;
}

int ReadSetting(FileSystem& files, const SettingOverrides& overrides, const SettingKey& key,
                const std::string& path) {
  if (const std::optional<int> value = overrides.Find(key)) return *value;
  return GetPrivateProfileInt(files, key.section, key.key, key.defaultValue, path);
}

Status WriteSetting(FileSystem& files, const SettingKey& key, int value, const std::string& path) {
  return WritePrivateProfileString(files, key.section, key.key, std::to_string(value), path);
}

void EnsureSettingsFile(FileSystem& files, std::string& settingsPath, std::span<const SettingKey> keys) {
  const FileSearchResult search = SearchForFile(files, settingsPath);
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
  for (const SettingKey& key : keys) values.push_back(std::to_string(key.defaultValue));
  for (size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i].section, keys[i].key, values[i]});
  const std::string text = NewIniText(entries);
  std::unique_ptr<PendingFile> pending;
  if (!PendingFile::Create(files, settingsPath, &pending).ok()) return;
  const long size = static_cast<long>(text.size());
  if (pending->file().Write(text.data(), size) == size) pending->Commit();
}

std::optional<SettingKey> FindSetting(std::span<const SettingKey> keys, std::string_view section,
                                      std::string_view key) {
  for (const SettingKey& candidate : keys) {
    if (EqualsIgnoringAsciiCase(candidate.section, section) &&
        EqualsIgnoringAsciiCase(candidate.key, key))
      return candidate;
  }
  return std::nullopt;
}

}  // namespace zeb
