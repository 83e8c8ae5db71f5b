#include "platform/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zeb {

OutputRefusal CheckOutputTarget(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return OutputRefusal::kNone;
  if (!S_ISREG(info.st_mode)) return OutputRefusal::kNotRegular;
  // Root may write anything: for it, only a file without any write bit counts as read-only.
  if ((info.st_mode & 0222) == 0) return OutputRefusal::kReadOnly;
  if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
    return OutputRefusal::kReadOnly;
  return OutputRefusal::kNone;
}

std::string OutputRefusalReason(OutputRefusal refusal) {
  switch (refusal) {
    case OutputRefusal::kNotRegular:
      return "is not a regular file";
    case OutputRefusal::kReadOnly:
      return "is read-only";
    case OutputRefusal::kNone:
      break;
  }
  return {};
}

std::string DescribeOutputRefusal(OutputRefusal refusal, const std::string& path) {
  return refusal == OutputRefusal::kNone ? std::string() : path + " " + OutputRefusalReason(refusal);
}

}  // namespace zeb
