/*
 * Converts file names between their bytes on disk, the screen and Shift-JIS messages, and finds
 * files whose names differ in case. Whether a name is UTF-8 or Shift-JIS is decided afresh from
 * its bytes by IsValidUtf8. The searches try the exact path first and read the directory only when
 * that fails.
 */
#include "ui/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <memory>

#include "platform/ascii.h"
#include "platform/file_system.h"
#include "platform/shift_jis.h"

namespace zeb {
namespace {

// Checks lead bytes and the continuation bytes they call for. "あ" as E3 81 82 passes; its
// Shift-JIS form 82 A0 fails at once, as 82 cannot lead. Pure ASCII and empty names count as
// UTF-8.
bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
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

std::string ListedDirectory(const std::string& directory) {
  return directory.empty() ? std::string("/") : directory;
}

// The entry of `directory` that matches `name` without regard to ASCII case
// and satisfies `accept`, the smallest in byte order.
template <typename Accept>
std::optional<std::string> FindEntry(const std::string& directory, const std::string& name,
                                     Accept accept) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(ListedDirectory(directory).c_str()), closedir);
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view candidate = entry->d_name;
    if (!EqualsIgnoringAsciiCase(candidate, name)) continue;
    // Skipping names that cannot win keeps `accept`, which asks the file system, for the useful
    // candidates.
    if (best && *best <= candidate) continue;
    if (accept(directory + "/" + std::string(candidate))) best = std::string(candidate);
  }
  if (!best) return std::nullopt;
  return directory + "/" + *best;
}

// lstat does not follow links, so a dangling link counts as an existing entry.
bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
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
  // The second byte of a Shift-JIS character can equal an ASCII letter: "ア" is 83 41, and lowering
  // the 41 would turn it into another character.
  if (!IsValidUtf8(bytes)) return LowerSingleByteLetters(bytes);
  // In UTF-8 every byte of a longer character is 0x80 or above, so only the
  // ASCII letters themselves change.
  return LowerAscii(bytes);
}

bool IsReadableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && FileExists(path);
}

std::optional<std::string> FindFileIgnoringCase(const std::string& directory,
                                                const std::string& name) {
  const std::string exact = directory + "/" + name;
  if (IsReadableFile(exact)) return exact;
  return FindEntry(directory, name, IsReadableFile);
}

std::string PathIgnoringCase(const std::string& directory, const std::string& name) {
  const std::string exact = directory + "/" + name;
  if (Exists(exact)) return exact;
  // Without a match the exact path is returned, so a file yet to be created keeps the name as
  // given.
  return FindEntry(directory, name, Exists).value_or(exact);
}

}  // namespace zeb
