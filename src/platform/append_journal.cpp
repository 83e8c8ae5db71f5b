/*
 * Keeps a one-record journal that ties a text's old length to the device and inode of that text.
 * WriteAppendJournal stores the record through Format, and RecoverAppend reads it back through
 * Parse and cuts the text only when the record fits the open file. RecoverAppend has to come
 * before WriteAppendJournal, which refuses to replace a journal that is already there. A recovery
 * that fails midway can be run again, since cutting to the same length twice changes nothing.
 */
#include "platform/append_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/paths.h"
#include "platform/posix_file_system.h"

namespace zeb {
namespace {

constexpr char kMagic[] = "zebconv append journal\n";

struct Record {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t length = 0;
};

std::string Format(const Record& record) {
  // The longest record takes 63 characters: three numbers of up to 20, two spaces and the line
  // feed.
  char line[96];
  std::snprintf(line, sizeof line, "%" PRIu64 " %" PRIu64 " %" PRId64 "\n", record.device,
                record.inode, record.length);
  return std::string(kMagic) + line;
}

bool Parse(const std::string& text, Record& record) {
  const size_t magic = sizeof kMagic - 1;
  if (text.compare(0, magic, kMagic) != 0) return false;
  char end = 0;
  // The fourth field must be the line feed, which proves the length whole: "7 42 1200" cut short
  // to "7 42 12" converts only three fields and is refused.
  return std::sscanf(text.c_str() + magic, "%" SCNu64 " %" SCNu64 " %" SCNd64 "%c", &record.device,
                     &record.inode, &record.length, &end) == 4 &&
         end == '\n' && record.length >= 0;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The failure of a look at the journal, with errno as its cause.
JournalRecovery Failure(const std::string& journalPath) {
  return {JournalFound::kFailed, 0, Status::Error(errno, journalPath)};
}

}  // namespace

std::string AppendJournalPath(const std::string& textPath) {
  const auto slash = textPath.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : textPath.substr(0, slash + 1);
  return directory + "." + std::string(BaseName(textPath)) + ".zebconv-journal";
}

JournalRecovery RecoverAppend(int textFd, const std::string& journalPath) {
  // O_NOFOLLOW turns a link into ELOOP, and O_NONBLOCK keeps a FIFO at this name from hanging the
  // open.
  const int journal = ::open(journalPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (journal < 0) {
    if (errno == ENOENT) return {};
    if (errno == ELOOP) return {JournalFound::kForeign, 0, {}};
    return Failure(journalPath);
  }
  struct stat info;
  if (::fstat(journal, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(journal);
    return {JournalFound::kForeign, 0, {}};
  }
  char bytes[256];
  const ssize_t got = ::read(journal, bytes, sizeof bytes - 1);
  ::close(journal);
  if (got < 0) return Failure(journalPath);

  Record record;
  struct stat text;
  if (::fstat(textFd, &text) != 0) return Failure(journalPath);
  // A length beyond the text's end is refused, because ftruncate would then extend the text with
  // zero bytes. With 1200 recorded, a text of 1500 bytes is cut and one of 900 is left alone.
  const bool applies = Parse(std::string(bytes, static_cast<size_t>(got)), record) &&
                       record.device == text.st_dev && record.inode == text.st_ino &&
                       record.length <= text.st_size;
  JournalRecovery recovery{JournalFound::kStale, 0, {}};
  if (applies) {
    // Cut back and make the cut durable before the journal that asks for it goes.
    if (::ftruncate(textFd, record.length) != 0 || ::fsync(textFd) != 0) return Failure(journalPath);
    recovery = {JournalFound::kUndone, record.length, {}};
  }
  if (!RemoveAppendJournal(journalPath)) return Failure(journalPath);
  return recovery;
}

bool WriteAppendJournal(int textFd, std::int64_t oldLength, const std::string& journalPath) {
  struct stat text;
  if (::fstat(textFd, &text) != 0) return false;
  const int journal = ::open(journalPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (journal < 0) return false;
  const Record record{static_cast<std::uint64_t>(text.st_dev), static_cast<std::uint64_t>(text.st_ino),
                      oldLength};
  const bool written = WriteAll(journal, Format(record)) && ::fsync(journal) == 0;
  // close may change errno, so the cause of a failed write or sync is kept first.
  const int error = errno;
  ::close(journal);
  if (!written || !SyncDirectoryOf(journalPath)) {
    const int cause = written ? errno : error;
    ::unlink(journalPath.c_str());
    errno = cause;
    return false;
  }
  return true;
}

bool RemoveAppendJournal(const std::string& journalPath, bool durably) {
  // A journal that is already gone counts as removed.
  if (::unlink(journalPath.c_str()) != 0 && errno != ENOENT) return false;
  return !durably || SyncDirectoryOf(journalPath);
}

}  // namespace zeb
