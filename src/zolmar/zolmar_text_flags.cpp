// The output options of the ZOLMAR writers, read from the settings file at
// each use so that a stored change applies to the next run.

#include "zolmar/zolmar_text_flags.h"

#include "settings/settings.h"

namespace zeb {

ZolmarTextFlags ReadZolmarTextFlags(const std::string& settingsPath) {
  struct Option {
    const SettingKey& key;
    ZolmarTextFlags flag;
  };
  const Option options[] = {
      {setting::kZolmarOutKeisen, ZOLTEXT_KEISEN}, {setting::kZolmarOutKuuhaku, ZOLTEXT_KUUHAKU},
      {setting::kZolmarOutZero, ZOLTEXT_ZERO},     {setting::kZolmarOutMondai, ZOLTEXT_MONDAI},
      {setting::kZolmarOutSuuji, ZOLTEXT_SUUJI},   {setting::kZolmarOutHankaku, ZOLTEXT_HANKAKU},
  };
  ZolmarTextFlags flags = 0;
  for (const Option& option : options) {
    if (ReadSetting(option.key, settingsPath) != 0) flags |= option.flag;
  }
  return flags;
}

}  // namespace zeb
