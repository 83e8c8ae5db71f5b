/*
 * Finds a file by name through an ordered list of directories. SearchForFile takes a name with a
 * slash straight to one path and tries any other in each directory until one can be opened for
 * reading. The list is built anew for each such search.
 */
#include "platform/file_search.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/file_operations.h"
#include "platform/paths.h"

namespace zeb {
namespace {

std::string CurrentDirectory() {
  std::string buffer(4096, '\0');
  // ERANGE means the path did not fit, so the buffer doubles and the call is repeated; any other
  // failure falls back to ".".
  while (!::getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Stands in for the per-user Windows directory.
std::string UserConfigDirectory() {
  const std::string xdg = Environment("XDG_CONFIG_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/zebconv";  // relative ones are invalid
  const std::string home = Environment("HOME");
  return home.empty() ? "" : home + "/.config/zebconv";
}

std::string ProgramDirectory() {
  std::string buffer(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path silently, so a length that fills the buffer may be a truncated path
  // and gives no directory.
  if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return "";
  buffer.resize(static_cast<size_t>(length));
  const std::string directory = SiblingPath(buffer, "");
  return directory.empty() ? "/" : directory;
}

// `directory` must not be empty, since back() needs a last character.
std::string InDirectory(const std::string& directory, const std::string& name) {
  return directory.back() == '/' ? directory + name : directory + "/" + name;
}

}  // namespace

std::vector<std::string> SearchDirectories() {
  std::vector<std::string> directories{CurrentDirectory(), UserConfigDirectory(),
                                       "/etc/xdg/zebconv", ProgramDirectory()};
  const std::string path = Environment("PATH");
  size_t start = 0;
  // With <=, a final colon still yields its empty entry: "/bin:" gives "/bin" and "", and the
  // erase below drops the second.
  while (start <= path.size()) {
    size_t colon = path.find(':', start);
    if (colon == std::string::npos) colon = path.size();
    directories.push_back(path.substr(start, colon - start));
    start = colon + 1;
  }
  std::erase_if(directories, [](const std::string& d) { return d.empty(); });
  return directories;
}

FileSearchResult SearchForFile(FileSystem& files, const std::string& name) {
  if (name.find('/') != std::string::npos) {
    const std::string path = name.front() == '/' ? name : InDirectory(CurrentDirectory(), name);
    return {FileExists(files, path), path};
  }
  for (const std::string& directory : SearchDirectories()) {
    const std::string candidate = InDirectory(directory, name);
    if (FileExists(files, candidate)) return {true, candidate};
  }
  return {false, InDirectory(CurrentDirectory(), name)};
}

}  // namespace zeb
