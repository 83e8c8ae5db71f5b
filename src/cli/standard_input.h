#pragma once
// "-" as an input: standard input, kept in a work file of our own for the
// length of the command, so that detection may read it as often as any file
// and the readers still take it one piece at a time.

#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/status.h"

namespace zeb {

inline constexpr const char* kStandardStream = "-";

class InputText {
 public:
  // The input named `name`: the file itself, or for "-" standard input
  // copied to its end into a work file. ok, or why standard input could not
  // be read or kept.
  static Status Prepare(FileSystem& files, const std::string& name, std::unique_ptr<InputText>* input);
  ~InputText();
  InputText(const InputText&) = delete;
  InputText& operator=(const InputText&) = delete;

  // Where the readers open it.
  const std::string& path() const { return path_; }
  // How messages name it: as it was given.
  const std::string& name() const { return name_; }
  bool standard() const { return name_ == kStandardStream; }

 private:
  InputText(FileSystem& files, std::string name, std::string path)
      : files_(files), name_(std::move(name)), path_(std::move(path)) {}

  FileSystem& files_;
  std::string name_;
  std::string path_;
  // The work file stays open, and so locked: no other run clears it away as a
  // leftover while this one reads it.
  std::unique_ptr<File> copy_;
};

}  // namespace zeb
