/*
 * Decides whether an output path may be written and words the refusal. CheckOutputTarget judges
 * what is at the path, while InputAtOutput compares it with the files being read; the two are
 * separate checks, and neither calls the other. The remaining functions turn their results into
 * text, an empty string meaning no objection.
 */
#include "platform/output_target.h"

#include "platform/file_operations.h"

namespace zeb {

OutputRefusal CheckOutputTarget(FileSystem& files, const std::string& path, OutputName name) {
  FileInfo info;
  // Must come before Stat, which follows links: a derived name that is a link would otherwise be
  // judged by the file it points to.
  if (name == OutputName::kDerived &&
      (!files.LinkStat(path, &info).ok() || info.type == FileType::kSymbolicLink))
    return OutputRefusal::kNone;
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

// Returns the first match as it is spelled in `inputs`. Empty names and inputs that Stat cannot
// find are passed over before the comparison.
std::string InputAtOutput(FileSystem& files, const std::string& path, const std::vector<std::string>& inputs) {
  FileInfo info;
  for (const std::string& input : inputs)
    if (!input.empty() && files.Stat(input, &info).ok() && IsSameFile(files, path, input)) return input;
  return {};
}

std::string OutputIsInputSentence(const std::string& path, const std::string& input) {
  return "will not write " + path + ": it is " + input + ", which this run reads";
}

std::string OutputIsAnInput(FileSystem& files, const std::string& path,
                            const std::vector<std::string>& inputs) {
  const std::string input = InputAtOutput(files, path, inputs);
  return input.empty() ? std::string() : OutputIsInputSentence(path, input);
}

std::string DescribeOutputRefusal(OutputRefusal refusal, const std::string& path) {
  return refusal == OutputRefusal::kNone ? std::string() : path + " " + OutputRefusalReason(refusal);
}

}  // namespace zeb
