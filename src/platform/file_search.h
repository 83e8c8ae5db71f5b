#pragma once
// The search for a bare file name that locates the settings file.

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace zeb {

struct FileSearchResult {
  bool found = false;
  std::string path;  // the full path found, or the name qualified with the current directory
};

// The directories searched, in order: the current directory,
// $XDG_CONFIG_HOME/zebconv (default ~/.config/zebconv), /etc/xdg/zebconv, the
// program's own directory, then the directories of PATH.
std::vector<std::string> SearchDirectories();

// Looks for `name`. A name containing '/' is only tested where it points (made
// absolute against the current directory). A bare name is tried in each of
// SearchDirectories(); when none holds it, the result is the name qualified
// with the current directory.
FileSearchResult SearchForFile(FileSystem& files, const std::string& name);

}  // namespace zeb
