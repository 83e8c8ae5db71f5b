#pragma once
// The ZOLMAR keys of the settings file (settings/settings.h).

#include <array>

#include "settings/settings.h"

namespace zeb {

namespace setting {
inline constexpr SettingKey kZolmarOutHankaku{"ZolmarTextOut", "Hankaku", 1};
inline constexpr SettingKey kZolmarOutKeisen{"ZolmarTextOut", "Keisen", 0};
inline constexpr SettingKey kZolmarOutKuuhaku{"ZolmarTextOut", "Kuuhaku", 0};
inline constexpr SettingKey kZolmarOutZero{"ZolmarTextOut", "Zero", 0};
inline constexpr SettingKey kZolmarOutMondai{"ZolmarTextOut", "Mondai", 0};
inline constexpr SettingKey kZolmarOutSuuji{"ZolmarTextOut", "Suuji", 0};
inline constexpr SettingKey kZolmarInZero{"ZolmarTextIn", "Zero", 0};
}  // namespace setting

// In the order in which a new settings file holds them.
inline constexpr std::array kZolmarSettingKeys = {
    setting::kZolmarOutHankaku, setting::kZolmarOutKeisen, setting::kZolmarOutKuuhaku, setting::kZolmarOutZero,
    setting::kZolmarOutMondai,  setting::kZolmarOutSuuji,  setting::kZolmarInZero,
};

}  // namespace zeb
