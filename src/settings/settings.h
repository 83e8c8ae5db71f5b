#pragma once
// The settings file "zebconv.ini": its keys with their defaults, and how they
// are read, written and first created. The keys of the window itself are
// here; each kind declares its own (zolmar/zolmar_settings.h, ...), and
// AllSettings() (kinds/kinds_settings.h) is the one table of them all, in the
// order of a new file, which the creation and every lookup by name use.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace zeb {

inline constexpr const char* kSettingsFileName = "zebconv.ini";

struct SettingKey {
  std::string_view section;
  std::string_view key;
  int defaultValue;
};

namespace setting {
inline constexpr SettingKey kSystemSame{"System", "Same", 0};
}  // namespace setting

// Values that hold for one run in place of the settings file's (the command
// line's --set). The settings file is not touched.
class SettingOverrides {
 public:
  // From now on `key` reads as `value`; a later Set of the same key wins.
  void Set(const SettingKey& key, int value);
  // The value set for `key`, if any.
  std::optional<int> Find(const SettingKey& key) const;

 private:
  struct Override {
    SettingKey key;
    int value;
  };
  std::vector<Override> overrides_;
};

// The value of `key` in the settings file at `path`, with the key's default
// when the file or the key is missing. An override in `overrides` wins.
int ReadSetting(FileSystem& files, const SettingOverrides& overrides, const SettingKey& key,
                const std::string& path);

// Stores `value` ("%d" of 0 or 1) under `key`. ok, or the cause; the window
// does not report failures.
Status WriteSetting(FileSystem& files, const SettingKey& key, int value, const std::string& path);

// Makes sure the settings file exists and `settingsPath` is a full path: finds
// the file by the search of file_search.h, or creates it with the defaults of
// `keys` (AllSettings()) in their order.
void EnsureSettingsFile(FileSystem& files, std::string& settingsPath, std::span<const SettingKey> keys);

// The key among `keys` of `section` whose name is `key` (ASCII case ignored), if any.
std::optional<SettingKey> FindSetting(std::span<const SettingKey> keys, std::string_view section,
                                      std::string_view key);

}  // namespace zeb
