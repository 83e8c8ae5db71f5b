#pragma once
// The settings file "zebconv.ini": its five sections, fourteen keys and their
// defaults in one table, which the creation order and every reader use.

#include <array>
#include <optional>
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
inline constexpr SettingKey kZolmarOutHankaku{"ZolmarTextOut", "Hankaku", 1};
inline constexpr SettingKey kZolmarOutKeisen{"ZolmarTextOut", "Keisen", 0};
inline constexpr SettingKey kZolmarOutKuuhaku{"ZolmarTextOut", "Kuuhaku", 0};
inline constexpr SettingKey kZolmarOutZero{"ZolmarTextOut", "Zero", 0};
inline constexpr SettingKey kZolmarOutMondai{"ZolmarTextOut", "Mondai", 0};
inline constexpr SettingKey kZolmarOutSuuji{"ZolmarTextOut", "Suuji", 0};
inline constexpr SettingKey kZolmarInZero{"ZolmarTextIn", "Zero", 0};
inline constexpr SettingKey kNukaNukaOutHankaku{"NukaNukaTextOut", "Hankaku", 1};
inline constexpr SettingKey kNukaNukaOutKeisen{"NukaNukaTextOut", "Keisen", 0};
inline constexpr SettingKey kNukaNukaOutKuuhaku{"NukaNukaTextOut", "Kuuhaku", 0};
inline constexpr SettingKey kNukaNukaOutMondai{"NukaNukaTextOut", "Mondai", 0};
inline constexpr SettingKey kNukaNukaOutKabe{"NukaNukaTextOut", "Kabe", 1};
inline constexpr SettingKey kNukaNukaInKeisen{"NukaNukaTextIn", "Keisen", 0};
}  // namespace setting

// Every key, in the order in which a new settings file is written.
inline constexpr std::array<SettingKey, 14> kAllSettings = {
    setting::kSystemSame,         setting::kZolmarOutHankaku,   setting::kZolmarOutKeisen,
    setting::kZolmarOutKuuhaku,   setting::kZolmarOutZero,      setting::kZolmarOutMondai,
    setting::kZolmarOutSuuji,     setting::kZolmarInZero,       setting::kNukaNukaOutHankaku,
    setting::kNukaNukaOutKeisen,  setting::kNukaNukaOutKuuhaku, setting::kNukaNukaOutMondai,
    setting::kNukaNukaOutKabe,    setting::kNukaNukaInKeisen,
};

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
// the file by the search of file_search.h, or creates it with the fourteen
// defaults in table order.
void EnsureSettingsFile(FileSystem& files, std::string& settingsPath);

// The key of `section` whose name is `key` (ASCII case ignored), if any.
std::optional<SettingKey> FindSetting(std::string_view section, std::string_view key);

}  // namespace zeb
