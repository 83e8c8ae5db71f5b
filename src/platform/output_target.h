#pragma once
// Whether a path may be written as one of the program's outputs. An output
// is always a regular file: a FIFO or a device there would be replaced by a
// regular file, or fed a half-written stream; a file the user made read-only
// is the user's decision, which a rename in its directory would overrule.

#include <string>

#include "platform/file_system.h"

namespace zeb {

enum class OutputRefusal {
  kNone,        // nothing there (it will be created), or a regular file that may be written
  kNotRegular,  // a FIFO, a device, a socket or a directory
  kReadOnly,    // a regular file without write permission for this user (for root: without any write bit)
};

// What stands against writing `path`. Links are followed: what counts is the
// file they point to.
OutputRefusal CheckOutputTarget(FileSystem& files, const std::string& path);

// Why, after the path: "is not a regular file", "is read-only"; empty for kNone.
std::string OutputRefusalReason(OutputRefusal refusal);

// The sentence for a refusal: "PATH is not a regular file", "PATH is read-only".
std::string DescribeOutputRefusal(OutputRefusal refusal, const std::string& path);

}  // namespace zeb
