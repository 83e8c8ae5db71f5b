/*
 * Gives the reader of a text a path to open, whatever the input is. A named file keeps its own
 * path, but standard input is first copied whole to a work file, since a pipe can be read only
 * once. The work file lives as long as its InputText, whose destructor discards it.
 */
#include "cli/standard_input.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace zeb {
namespace {

// Where the copy of standard input lives: the user's temporary directory.
std::string WorkPrefix() {
  const char* directory = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset, which also keeps back() off an empty string.
  std::string prefix = directory && *directory ? directory : "/tmp";
  if (prefix.back() != '/') prefix += '/';
  return prefix + "zebconv-input-";
}

// Copies standard input into `copy`. ok, or the cause.
Status CopyStandardInput(File& copy) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(0, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Status::Error(errno, "the standard input");
    if (n == 0) break;
    // A short write is a failure too; EIO stands in when the file recorded no error, so the status
    // is never ok.
    if (copy.Write(buffer.data(), static_cast<long>(n)) != n)
      return copy.error().ok() ? Status::Error(EIO, "") : copy.error();
  }
  if (copy.Seek(0, SeekOrigin::kStart) != 0) return copy.error();
  return {};
}

}  // namespace

Status InputText::Prepare(FileSystem& files, const std::string& name, std::unique_ptr<InputText>* input) {
  input->reset();
  if (name != kStandardStream) {
    input->reset(new InputText(files, name, name));
    return {};
  }
  std::unique_ptr<File> copy;
  std::string path;
  if (Status created = files.CreateOwn(WorkPrefix(), &copy, &path); !created.ok()) return created;
  std::unique_ptr<InputText> text(new InputText(files, name, path));
  if (Status copied = CopyStandardInput(*copy); !copied.ok()) return copied;  // the work file goes with `text`
  text->copy_ = std::move(copy);
  *input = std::move(text);
  return {};
}

InputText::~InputText() {
  if (standard()) files_.Discard(path_);
}

}  // namespace zeb
