#pragma once
// The pane's directory list: the files of one directory that match a pattern,
// its subdirectories, the parent and the two drive stand-ins (the root
// directory and the home directory), and the typed read-back of a selection.

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

class QListWidget;
class QString;

namespace zeb {

enum class DirEntryKind { kFile, kDirectory, kDrive };

struct DirEntry {
  DirEntryKind kind;
  std::string name;  // file or directory name as on disk; for a drive, the directory it stands for
};

// True when `name` matches `pattern` ("*" any run, "?" one byte), letters
// compared without regard to ASCII case. "*.*" matches every name, with or
// without a dot.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The entries of `directory` ("" is the root) in list order: the matching
// files, then "..", the subdirectories and the drives. Names that begin with
// "." are hidden files and not listed. A directory that cannot be read gives
// only the parent and the drives. Links count as what they point to.
std::vector<DirEntry> ListDirectory(FileSystem& files, const std::string& directory,
                                    std::string_view pattern);

// The text of an entry in the list: the file name, "[name]" for a
// subdirectory, "[..]" for the parent, "[-/-]" and "[-~-]" for the drives.
QString EntryText(const DirEntry& entry);

// Replaces the contents of `list` by `entries`, nothing selected. The list
// keeps the entries for SelectedEntry.
void FillDirectoryList(QListWidget& list, std::vector<DirEntry> entries);

// Selects the file entry `name` (as on disk) of `list` and scrolls it into
// view; false when the list holds no such file.
bool SelectFileEntry(QListWidget& list, const std::string& name);

// What is selected in `list` (the role of DlgDirSelect).
struct DirSelection {
  enum Kind { kNothing, kFile, kDirectory, kDrive } kind = kNothing;
  std::string name;  // as DirEntry::name
};
DirSelection SelectedEntry(const QListWidget& list);

// The directory record for `path`: "." and ".." resolved without following
// links, no trailing "/", the root as "".
std::string NormalizeDirectoryRecord(const std::string& path);

}  // namespace zeb
