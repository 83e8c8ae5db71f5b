#pragma once
// Whether a path may be written as one of the program's outputs. An output
// is always a regular file: a FIFO or a device there would be replaced by a
// regular file, or fed a half-written stream; a file the user made read-only
// is the user's decision, which a rename in its directory would overrule.

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace zeb {

// How an output's name is written. A name that the user typed is written
// through a link (the link stays and its file is replaced); a name that the
// program makes up itself (NAME-001.svg, NAME-002.zol) never is: whatever is
// there, a link included, is replaced by a file of its own, so that a link
// someone else put under that name leads nowhere.
enum class OutputName { kTyped, kDerived };

enum class OutputRefusal {
  kNone,        // nothing there (it will be created), or a regular file that may be written
  kNotRegular,  // a FIFO, a device, a socket or a directory
  kReadOnly,    // a regular file without write permission for this user (for root: without any write bit)
};

// What stands against writing `path`. For a typed name links are followed:
// what counts is the file they point to; for a derived one a link counts as
// nothing there (it is replaced).
OutputRefusal CheckOutputTarget(FileSystem& files, const std::string& path,
                                OutputName name = OutputName::kTyped);

// Why, after the path: "is not a regular file", "is read-only"; empty for kNone.
std::string OutputRefusalReason(OutputRefusal refusal);

// The sentence for a refusal: "PATH is not a regular file", "PATH is read-only".
std::string DescribeOutputRefusal(OutputRefusal refusal, const std::string& path);

// Whether the output `path` is one of the files the run reads (`inputs`:
// collections, texts, the settings file): the same file by identity, through
// links, hard links and other spellings (IsSameFile). Writing it would destroy
// what is being read. The sentence that refuses it, "will not write PATH: it
// is INPUT, which this run reads", or empty when it is none of them.
std::string OutputIsAnInput(FileSystem& files, const std::string& path,
                            const std::vector<std::string>& inputs);
// The input among `inputs` that the output `path` is, or empty.
std::string InputAtOutput(FileSystem& files, const std::string& path, const std::vector<std::string>& inputs);
// "will not write PATH: it is INPUT, which this run reads".
std::string OutputIsInputSentence(const std::string& path, const std::string& input);

}  // namespace zeb
