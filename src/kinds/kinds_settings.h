#pragma once
// Every key of the settings file: the window's own, then each kind's, in the
// order of AllKinds. A new settings file holds them in this order, and a key
// named on the command line (--set) is looked for among them.

#include <span>

#include "settings/settings.h"

namespace zeb {

std::span<const SettingKey> AllSettings();

}  // namespace zeb
