#include "platform/output_target.h"

namespace zeb {

OutputRefusal CheckOutputTarget(FileSystem& files, const std::string& path) {
  FileInfo info;
  if (!files.Stat(path, &info).ok()) return OutputRefusal::kNone;
  if (info.type != FileType::kRegular) return OutputRefusal::kNotRegular;
  // Root may write anything: for it, only a file without any write bit counts as read-only.
  if ((info.permissions & 0222) == 0 || !files.Writable(path)) return OutputRefusal::kReadOnly;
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
