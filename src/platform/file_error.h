#pragma once
// Inside the platform layer: where a failed call leaves its cause for
// LastFileError() (file_system.h).

namespace zeb {

// Remembers `error` (an errno value) as the cause of this thread's last failure.
// Also leaves it in errno.
void SetFileError(int error);

// The errno value behind LastFileError().
int LastFileErrorCode();

// The errno value that an injected fault reports.
inline constexpr int kInjectedFaultError = 5;  // EIO

}  // namespace zeb
