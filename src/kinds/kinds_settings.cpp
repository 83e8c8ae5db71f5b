/*
 * Joins the window's key and each kind's keys into one list, built on the first call and kept for
 * later ones.
 */
#include "kinds/kinds_settings.h"

#include <vector>

#include "kinds/kinds.h"

namespace zeb {

std::span<const SettingKey> AllSettings() {
  static const std::vector<SettingKey> keys = [] {
    std::vector<SettingKey> all{setting::kSystemSame};
    for (const KindDescription* kind : AllKinds())
      all.insert(all.end(), kind->settingKeys.begin(), kind->settingKeys.end());
    return all;
  }();
  return keys;
}

}  // namespace zeb
