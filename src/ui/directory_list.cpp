/*
 * Turns a directory listing into the rows of a list widget and a selected row back into its entry.
 * ListDirectory filters, sorts and orders the entries; FillDirectoryList shows their texts and
 * stores the entries in a child object of the widget; SelectedEntry and SelectFileEntry consult
 * that store by row number. Row i of the widget must therefore stay element i of the stored
 * vector: sorting or inserting rows directly would make a selection name another entry.
 */
#include "ui/directory_list.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <algorithm>

#include "platform/ascii.h"
#include "platform/paths.h"
#include "ui/file_names.h"

namespace zeb {
namespace {

// The entries behind a list's rows, kept beside the list: the rows hold only
// their texts, which fills a large directory's list in one insertion.
class ListedEntries : public QObject {
 public:
  // The list widget is the parent and so deletes this object; the plain `new` in FillDirectoryList
  // needs no matching delete.
  explicit ListedEntries(QListWidget& list) : QObject(&list) { setObjectName(kName); }
  // Null until the list has been filled for the first time. The class declares no meta-object of
  // its own, so the object name is what tells this child from the widget's others.
  static ListedEntries* Of(const QListWidget& list) {
    return list.findChild<ListedEntries*>(kName, Qt::FindDirectChildrenOnly);
  }
  std::vector<DirEntry> entries;

 private:
  static constexpr const char* kName = "listedEntries";
};

// The order of a sorted list: letters without regard to case, then bytes.
bool ListOrder(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Unsigned, so that bytes of 0x80 and above sort after the ASCII letters.
    const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Reached by names that differ only in case: "A.zol" comes before "a.zol" whatever order the
  // file system gave them in.
  return a < b;
}

bool MatchFrom(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with one backtrack point for the last "*".
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      // Remembers where the star's run begins; at first the run is empty.
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the last star takes one more byte and the rest of the pattern is tried
      // again. "a.b.zol" against "*.zol": the "." after "a" matches but "b" is not "z", so the
      // star grows to "a.b" and ".zol" then fits. Earlier stars need no retry, since the last one
      // can take up whatever they would.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string HomeDirectory() {
  return NormalizeDirectoryRecord(QFile::encodeName(QDir::homePath()).toStdString());
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // As an ordinary pattern this would demand a dot and leave out a name such as "README".
  if (pattern == "*.*") return true;
  return MatchFrom(name, pattern);
}

std::vector<DirEntry> ListDirectory(FileSystem& fileSystem, const std::string& directory,
                                    std::string_view pattern) {
  std::vector<std::string> files;
  std::vector<std::string> directories;
  std::vector<DirectoryEntry> listed;
  (void)fileSystem.ListDirectory(directory.empty() ? std::string("/") : directory, true, &listed);
  for (DirectoryEntry& entry : listed) {
    // Drops "." and ".." as well; the parent is added by hand below.
    if (entry.name.empty() || entry.name.front() == '.') continue;
    // The pattern filters files only, so that every visible subdirectory can still be entered.
    if (entry.type == FileType::kRegular && MatchesPattern(entry.name, pattern)) {
      files.push_back(std::move(entry.name));
    } else if (entry.type == FileType::kDirectory) {
      directories.push_back(std::move(entry.name));
    }
  }
  std::sort(files.begin(), files.end(), ListOrder);
  std::sort(directories.begin(), directories.end(), ListOrder);

  std::vector<DirEntry> entries;
  // Room for the parent and the two drives besides the names.
  entries.reserve(files.size() + directories.size() + 3);
  for (std::string& name : files) entries.push_back({DirEntryKind::kFile, std::move(name)});
  // The root, recorded as "", has no parent to offer.
  if (!directory.empty()) entries.push_back({DirEntryKind::kDirectory, ".."});
  for (std::string& name : directories) entries.push_back({DirEntryKind::kDirectory, std::move(name)});
  entries.push_back({DirEntryKind::kDrive, ""});
  entries.push_back({DirEntryKind::kDrive, HomeDirectory()});
  return entries;
}

QString EntryText(const DirEntry& entry) {
  switch (entry.kind) {
    case DirEntryKind::kFile:
      return DisplayName(entry.name);
    case DirEntryKind::kDirectory:
      return QLatin1Char('[') + DisplayName(entry.name) + QLatin1Char(']');
    case DirEntryKind::kDrive:
      // The drives are told apart by name alone: the root's directory record is empty.
      return entry.name.empty() ? QStringLiteral("[-/-]") : QStringLiteral("[-~-]");
  }
  return {};
}

void FillDirectoryList(QListWidget& list, std::vector<DirEntry> entries) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const DirEntry& entry : entries) texts.push_back(EntryText(entry));
  ListedEntries* listed = ListedEntries::Of(list);
  if (!listed) listed = new ListedEntries(list);

  // Keeps handlers of the list's signals from running while the new rows and the old entries
  // disagree.
  const QSignalBlocker blocker(list);
  list.setUpdatesEnabled(false);
  list.clear();
  list.addItems(texts);
  // Moved only now, after the texts have been made from the entries.
  listed->entries = std::move(entries);
  list.setCurrentRow(-1);
  list.setUpdatesEnabled(true);
}

DirSelection SelectedEntry(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  const ListedEntries* listed = ListedEntries::Of(list);
  if (selected.isEmpty() || !listed) return {};
  // The row number is the index into the stored entries.
  const size_t row = static_cast<size_t>(list.row(selected.first()));
  if (row >= listed->entries.size()) return {};
  const DirEntry& entry = listed->entries[row];
  DirSelection selection;
  switch (entry.kind) {
    case DirEntryKind::kFile:
      selection.kind = DirSelection::kFile;
      break;
    case DirEntryKind::kDirectory:
      selection.kind = DirSelection::kDirectory;
      break;
    case DirEntryKind::kDrive:
      selection.kind = DirSelection::kDrive;
      break;
  }
  selection.name = entry.name;
  return selection;
}

bool SelectFileEntry(QListWidget& list, const std::string& name) {
  const ListedEntries* listed = ListedEntries::Of(list);
  if (!listed) return false;
  for (size_t row = 0; row < listed->entries.size(); ++row) {
    const DirEntry& entry = listed->entries[row];
    // A subdirectory of the same name is passed over.
    if (entry.kind != DirEntryKind::kFile || entry.name != name) continue;
    QListWidgetItem* item = list.item(static_cast<int>(row));
    list.setCurrentItem(item);
    list.scrollToItem(item);
    return true;
  }
  return false;
}

// The root becomes "" so that directory + "/" + name yields "/name" and not "//name"; "/home/u/"
// becomes "/home/u".
std::string NormalizeDirectoryRecord(const std::string& path) {
  std::string normal = NormalPath(path.empty() ? "/" : path);
  while (!normal.empty() && normal.back() == '/') normal.pop_back();
  return normal;
}

}  // namespace zeb
