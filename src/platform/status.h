#pragma once
// The result of an operation that can fail: success, or the cause of the
// failure with the file it concerns. Returned, never left behind for a later
// call to pick up, so a cause cannot be overwritten on its way to the user.

#include <string>

namespace zeb {

class Status {
 public:
  // Success.
  Status() = default;

  // A failure on `path` whose cause is the errno value `code` (not 0).
  static Status Error(int code, std::string path);

  bool ok() const { return code_ == 0; }
  // The errno value of the cause; 0 for success.
  int code() const { return code_; }
  // The file the failure concerns; empty for success.
  const std::string& path() const { return path_; }
  // The cause as a sentence ("No space left on device"); empty for success.
  std::string message() const;
  // "PATH: MESSAGE", or "OK".
  std::string ToString() const;

 private:
  Status(int code, std::string path) : code_(code), path_(std::move(path)) {}
  int code_ = 0;
  std::string path_;
};

}  // namespace zeb
