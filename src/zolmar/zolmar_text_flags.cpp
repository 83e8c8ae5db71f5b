// The output options of the ZOLMAR writers, read from the settings file at
// each use so that a stored change applies to the next run.

#include "settings/run_context.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {

ZolmarTextFlags ReadZolmarTextFlags(const RunContext& context, const std::string& settingsPath) {
  struct Bit {
    const SettingKey& key;
    ZolmarTextFlags flag;
  };
  const Bit bits[] = {
      {setting::kZolmarOutKeisen, ZOLTEXT_KEISEN}, {setting::kZolmarOutKuuhaku, ZOLTEXT_KUUHAKU},
      {setting::kZolmarOutZero, ZOLTEXT_ZERO},     {setting::kZolmarOutMondai, ZOLTEXT_MONDAI},
      {setting::kZolmarOutSuuji, ZOLTEXT_SUUJI},   {setting::kZolmarOutHankaku, ZOLTEXT_HANKAKU},
  };
  ZolmarTextFlags flags = 0;
  for (const Bit& bit : bits) {
    if (ReadSetting(context, bit.key, settingsPath) != 0) flags |= bit.flag;
  }
  return flags;
}

}  // namespace zeb
