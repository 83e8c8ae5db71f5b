#pragma once
// A run context for tests: the real disk behind a faulting file system (no
// fault armed until a test arms one), and user services that record what the
// user would have seen. Converts to the RunContext that the runs take.

#include "faulting_file_system.h"
#include "platform/posix_file_system.h"
#include "recording_services.h"
#include "settings/run_context.h"

namespace zeb::test {

class TestContext {
 public:
  TestContext() = default;
  TestContext(const TestContext&) = delete;
  TestContext& operator=(const TestContext&) = delete;

  operator RunContext&() { return context; }
  operator const RunContext&() const { return context; }

  PosixFileSystem disk;
  FaultingFileSystem faults{disk};
  RecordingServices services;
  RunContext context{faults, services, {}, {}};
};

// The value of `key` stored in the settings file at `path`, as a run reads it.
inline int StoredSetting(const SettingKey& key, const std::string& path) {
  PosixFileSystem disk;
  return ReadSetting(disk, SettingOverrides{}, key, path);
}

}  // namespace zeb::test
