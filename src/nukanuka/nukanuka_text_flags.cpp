// The output options of the NukaNuka writer, read from the settings file at
// each use so that a stored change applies to the next run.

#include "nukanuka/nukanuka_text_flags.h"

#include "settings/settings.h"

namespace zeb {

NukaNukaTextFlags ReadNukaNukaTextFlags(const std::string& settingsPath) {
  struct Option {
    const SettingKey& key;
    NukaNukaTextFlags flag;
  };
  const Option options[] = {
      {setting::kNukaNukaOutHankaku, NUKTEXT_HANKAKU},
      {setting::kNukaNukaOutKeisen, NUKTEXT_KEISEN},
      {setting::kNukaNukaOutKuuhaku, NUKTEXT_KUUHAKU},
      {setting::kNukaNukaOutMondai, NUKTEXT_MONDAI},
      {setting::kNukaNukaOutKabe, NUKTEXT_KABE},
  };
  NukaNukaTextFlags flags = 0;
  for (const Option& option : options) {
    if (ReadSetting(option.key, settingsPath) != 0) flags |= option.flag;
  }
  return flags;
}

}  // namespace zeb
