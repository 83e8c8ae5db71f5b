#pragma once
// A run context for tests: the real disk behind a faulting file system (no
// fault armed until a test arms one), and user services that record what the
// user would have seen. Converts to the RunContext that the runs take.

#include <cstdint>
#include <string>
#include <vector>

#include "faulting_file_system.h"
#include "platform/memory_file_system.h"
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

  // From now on, what the runs print to standard output and error is kept in
  // memory (Out(), Err()) instead of reaching the process's own streams.
  void KeepPrintedInMemory() { faults.UseStandardStreamsOf(printed); }
  std::string Out() const { return Text(printed.StandardOutputBytes()); }
  std::string Err() const { return Text(printed.StandardErrorBytes()); }

  PosixFileSystem disk;
  FaultingFileSystem faults{disk};
  MemoryFileSystem printed;  // only its standard streams are used
  RecordingServices services;
  RunContext context{faults, services, {}, {}};

 private:
  static std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
};

// The value of `key` stored in the settings file at `path`, as a run reads it.
inline int StoredSetting(const SettingKey& key, const std::string& path) {
  PosixFileSystem disk;
  return ReadSetting(disk, SettingOverrides{}, key, path);
}

}  // namespace zeb::test
