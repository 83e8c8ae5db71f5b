#pragma once
// What a run is handed instead of reaching for process-wide state: the file
// system it works on, the user services it asks, the option values that hold
// for this run only, and the flag through which the user cancels a print job.
// The window keeps one for its lifetime; the command line makes one per
// command; tests make theirs with a recording, a faulting or an in-memory
// file system.

#include "platform/cancel_flag.h"
#include "platform/file_system.h"
#include "platform/user_services.h"
#include "settings/settings.h"

namespace zeb {

struct RunContext {
  FileSystem& files;
  UserServices& services;
  SettingOverrides overrides;  // the command line's --set; none in the window
  CancelFlag printAbortFlag;   // raised by the printing dialog's cancel button
};

// The value of `key` in the settings file at `settingsPath`, or the run's
// override of it.
inline int ReadSetting(const RunContext& context, const SettingKey& key,
                       const std::string& settingsPath) {
  return ReadSetting(context.files, context.overrides, key, settingsPath);
}

}  // namespace zeb
