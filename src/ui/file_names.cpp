/*
 * Converts file names between disk bytes, screen text and Shift-JIS messages, and finds files
 * whose names differ in ASCII case. Names carry no mark of their encoding: IsValidUtf8 decides it
 * from the bytes each time, and what fails the test is taken as Shift-JIS. The lookups try the
 * exact name first and scan the directory only when that fails.
 */
#include "ui/file_names.h"

#include <QFile>
#include <QString>
#include <vector>

#include "platform/ascii.h"
#include "platform/shift_jis.h"

namespace zeb {
namespace {

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte's high bits give the character's length, 0 meaning no lead byte. 0xE3 begins
    // three bytes; 0x82, a common first byte in Shift-JIS, gives 0, so such a name is not UTF-8.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                    : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// The root is recorded as "", which joins well with "/" + name but has to be spelt out for a
// listing.
std::string ListedDirectory(const std::string& directory) {
  return directory.empty() ? std::string("/") : directory;
}

// The entry of `directory` that matches `name` without regard to ASCII case
// and satisfies `accept`, the smallest in byte order.
template <typename Accept>
std::optional<std::string> FindEntry(FileSystem& files, const std::string& directory,
                                     const std::string& name, Accept accept) {
  std::vector<DirectoryEntry> entries;
  if (!files.ListDirectory(ListedDirectory(directory), false, &entries).ok()) return std::nullopt;
  std::optional<std::string> best;
  for (const DirectoryEntry& entry : entries) {
    const std::string& candidate = entry.name;
    if (!EqualsIgnoringAsciiCase(candidate, name)) continue;
    // Tested before `accept`, which saves a file system query for a candidate that could not win.
    if (best && *best <= candidate) continue;
    if (accept(directory + "/" + candidate)) best = candidate;
  }
  if (!best) return std::nullopt;
  return directory + "/" + *best;
}

bool Exists(FileSystem& files, const std::string& path) {
  FileInfo info;
  // Does not follow links, so a link whose target is gone still counts as an existing entry.
  return files.LinkStat(path, &info).ok();
}

}  // namespace

QString DisplayName(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QString::fromStdString(SjisToUtf8(bytes));
}

std::string TypedNameBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

std::string NameForMessage(std::string_view bytes) {
  return IsValidUtf8(bytes) ? Utf8ToSjis(bytes) : std::string(bytes);
}

std::string LowerCaseName(std::string_view bytes) {
  // The second byte of a Shift-JIS character can have the value of an ASCII letter, so lowering
  // byte by byte would change the character.
  if (!IsValidUtf8(bytes)) return LowerSingleByteLetters(bytes);
  // In UTF-8 every byte of a longer character is 0x80 or above, so only the
  // ASCII letters themselves change.
  return LowerAscii(bytes);
}

bool IsReadableFile(FileSystem& files, const std::string& path) {
  FileInfo info;
  return files.Stat(path, &info).ok() && info.type == FileType::kRegular && files.Readable(path);
}

std::optional<std::string> FindFileIgnoringCase(FileSystem& files, const std::string& directory,
                                                const std::string& name) {
  const std::string exact = directory + "/" + name;
  if (IsReadableFile(files, exact)) return exact;
  return FindEntry(files, directory, name, [&](const std::string& path) { return IsReadableFile(files, path); });
}

std::string PathIgnoringCase(FileSystem& files, const std::string& directory, const std::string& name) {
  const std::string exact = directory + "/" + name;
  if (Exists(files, exact)) return exact;
  // Without a match the name stays as given, which lets the path serve for a file yet to be
  // created.
  return FindEntry(files, directory, name, [&](const std::string& path) { return Exists(files, path); })
      .value_or(exact);
}

}  // namespace zeb
