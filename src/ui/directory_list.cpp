#include "ui/directory_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "ui/file_names.h"

namespace zeb {
namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

// The order of a sorted list: letters without regard to case, then bytes.
bool ListOrder(const std::string& a, const std::string& b) {
  const auto folded = [](char x, char y) {
    return static_cast<unsigned char>(FoldAscii(x)) < static_cast<unsigned char>(FoldAscii(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
  return a < b;
}

bool MatchFrom(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with one backtrack point for the last "*".
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

enum class EntryType { kFile, kDirectory, kOther };

EntryType TypeOf(const std::string& directory, const dirent& entry) {
  if (entry.d_type == DT_REG) return EntryType::kFile;
  if (entry.d_type == DT_DIR) return EntryType::kDirectory;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryType::kOther;
  struct stat info;
  if (stat((directory + "/" + entry.d_name).c_str(), &info) != 0) return EntryType::kOther;
  if (S_ISREG(info.st_mode)) return EntryType::kFile;
  if (S_ISDIR(info.st_mode)) return EntryType::kDirectory;
  return EntryType::kOther;
}

std::string HomeDirectory() {
  return NormalizeDirectoryRecord(QFile::encodeName(QDir::homePath()).toStdString());
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;
  return MatchFrom(name, pattern);
}

std::vector<DirEntry> ListDirectory(const std::string& directory, std::string_view pattern) {
  std::vector<std::string> files;
  std::vector<std::string> directories;
  const std::string listed = directory.empty() ? std::string("/") : directory;
  if (std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(listed.c_str()), closedir); dir) {
    while (const dirent* entry = readdir(dir.get())) {
      const std::string_view name = entry->d_name;
      if (name.empty() || name.front() == '.') continue;
      switch (TypeOf(directory, *entry)) {
        case EntryType::kFile:
          if (MatchesPattern(name, pattern)) files.emplace_back(name);
          break;
        case EntryType::kDirectory:
          directories.emplace_back(name);
          break;
        case EntryType::kOther:
          break;
      }
    }
  }
  std::sort(files.begin(), files.end(), ListOrder);
  std::sort(directories.begin(), directories.end(), ListOrder);

  std::vector<DirEntry> entries;
  entries.reserve(files.size() + directories.size() + 3);
  for (std::string& name : files) entries.push_back({DirEntryKind::kFile, std::move(name)});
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
      return entry.name.empty() ? QStringLiteral("[-/-]") : QStringLiteral("[-~-]");
  }
  return {};
}

void FillDirectoryList(QListWidget& list, const std::vector<DirEntry>& entries) {
  const QSignalBlocker blocker(list);
  list.setUpdatesEnabled(false);
  list.clear();
  for (const DirEntry& entry : entries) {
    auto* item = new QListWidgetItem(EntryText(entry));
    item->setData(kKindRole, static_cast<int>(entry.kind));
    item->setData(kNameRole, QByteArray::fromStdString(entry.name));
    list.addItem(item);
  }
  list.setCurrentRow(-1);
  list.setUpdatesEnabled(true);
}

DirSelection SelectedEntry(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  if (selected.isEmpty()) return {};
  const QListWidgetItem* item = selected.first();
  DirSelection selection;
  switch (static_cast<DirEntryKind>(item->data(kKindRole).toInt())) {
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
  selection.name = item->data(kNameRole).toByteArray().toStdString();
  return selection;
}

std::string NormalizeDirectoryRecord(const std::string& path) {
  std::string normal = std::filesystem::path(path.empty() ? "/" : path).lexically_normal().string();
  while (!normal.empty() && normal.back() == '/') normal.pop_back();
  return normal;
}

}  // namespace zeb
