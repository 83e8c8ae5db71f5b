#pragma once
// The NukaNuka keys of the settings file (settings/settings.h).

#include <array>

#include "settings/settings.h"

namespace zeb {

namespace setting {
inline constexpr SettingKey kNukaNukaOutHankaku{"NukaNukaTextOut", "Hankaku", 1};
inline constexpr SettingKey kNukaNukaOutKeisen{"NukaNukaTextOut", "Keisen", 0};
inline constexpr SettingKey kNukaNukaOutKuuhaku{"NukaNukaTextOut", "Kuuhaku", 0};
inline constexpr SettingKey kNukaNukaOutMondai{"NukaNukaTextOut", "Mondai", 0};
inline constexpr SettingKey kNukaNukaOutKabe{"NukaNukaTextOut", "Kabe", 1};
inline constexpr SettingKey kNukaNukaInKeisen{"NukaNukaTextIn", "Keisen", 0};
}  // namespace setting

// In the order in which a new settings file holds them.
inline constexpr std::array kNukaNukaSettingKeys = {
    setting::kNukaNukaOutHankaku, setting::kNukaNukaOutKeisen, setting::kNukaNukaOutKuuhaku,
    setting::kNukaNukaOutMondai,  setting::kNukaNukaOutKabe,   setting::kNukaNukaInKeisen,
};

}  // namespace zeb
