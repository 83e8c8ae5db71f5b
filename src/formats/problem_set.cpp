#include "formats/problem_set.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "kinds/kinds.h"
#include "platform/file_operations.h"
#include "platform/paths.h"
#include "platform/thread_start.h"

namespace zeb {
namespace {

constexpr const char* kJournalHeading = "zebconv set 1";

// A path that names the same file from any current directory.
std::string Absolute(const std::string& path) {
  const std::optional<std::string> absolute = AbsolutePath(path);
  return absolute ? NormalPath(*absolute) : path;
}

// What the journal of an install records: the count of members, and for each
// the complete file that is renamed over it.
struct SetJournal {
  int members = 0;
  std::vector<std::pair<std::string, std::string>> renames;  // (file, member)
};

std::string JournalText(const SetJournal& journal) {
  std::string text = std::string(kJournalHeading) + "\n" + std::to_string(journal.members) + "\n";
  for (const auto& [file, member] : journal.renames) text += file + "\t" + member + "\n";
  return text;
}

bool ParseJournal(const std::string& text, SetJournal& journal) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kJournalHeading) return false;
  if (!std::getline(lines, line)) return false;
  journal.members = std::atoi(line.c_str());
  if (journal.members < 1) return false;
  while (std::getline(lines, line)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) return false;
    journal.renames.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return true;
}

bool Exists(FileSystem& files, const std::string& path) {
  FileInfo info;
  return files.LinkStat(path, &info).ok();
}

// Writes the journal whole and durable (a file of its own renamed in).
Status WriteJournal(FileSystem& files, const std::string& path, const SetJournal& journal) {
  std::unique_ptr<PendingFile> pending;
  if (Status created = PendingFile::Create(files, path, &pending, OutputName::kDerived); !created.ok())
    return created;
  const std::string text = JournalText(journal);
  if (!WriteAll(pending->file(), text.data(), static_cast<long>(text.size()))) return pending->file().error();
  return pending->Commit();
}

bool ReadJournal(FileSystem& files, const std::string& path, SetJournal& journal) {
  std::unique_ptr<File> file;
  if (!files.Open(path, OpenMode::kRead, &file).ok()) return false;
  std::string text;
  char chunk[4096];
  for (long got; (got = file->Read(chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
  return ParseJournal(text, journal);
}

// The entries of the folder of the set, or none when it cannot be listed.
std::vector<DirectoryEntry> SetFolder(FileSystem& files, const std::string& collection) {
  std::vector<DirectoryEntry> entries;
  if (!files.ListDirectory(DirectoryOf(collection), false, &entries).ok()) return {};
  return entries;
}

// The members beyond `count` among `entries` of the set's folder, in order:
// an earlier, larger set's (a gap among them, which a kill left, hides none).
std::vector<std::string> MembersBeyond(const std::vector<DirectoryEntry>& entries, const std::string& collection,
                                       int count) {
  const std::string stem = std::string(Stem(collection)) + "-";
  const std::string extension(Extension(collection));
  std::vector<int> numbers;
  for (const DirectoryEntry& entry : entries) {
    const std::string& name = entry.name;
    if (name.size() < stem.size() + 3 + extension.size() || name.rfind(stem, 0) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
      continue;
    const std::string digits = name.substr(stem.size(), name.size() - stem.size() - extension.size());
    if (digits.size() < 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int n = std::atoi(digits.c_str());
    // Only the set's own spelling of the number ("-002", "-1000").
    if (n > count && SetMemberName(collection, n) == WithBaseName(collection, name)) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> beyond;
  for (int n : numbers) beyond.push_back(SetMemberName(collection, n));
  return beyond;
}

// Finishes the renames that the journal lists and whose files are still
// there, removes the members beyond its count, then the journal. What it
// did, for a notice; empty when there was no journal.
std::string FinishInterruptedInstall(FileSystem& files, const std::string& collection) {
  const std::string journalPath = SetJournalPath(collection);
  if (!Exists(files, journalPath)) return {};
  SetJournal journal;
  if (!ReadJournal(files, journalPath, journal)) {
    files.Discard(journalPath);
    return {};
  }
  for (const auto& [file, member] : journal.renames)
    if (Exists(files, file)) (void)files.Rename(file, member);
  for (const std::string& member : MembersBeyond(SetFolder(files, collection), collection, journal.members))
    (void)files.Remove(member);
  (void)files.Remove(journalPath);
  return "finished the import into " + collection + " that was cut short (" + std::to_string(journal.members) +
         (journal.members == 1 ? " collection)" : " collections)");
}

// Files of a killed run on the set, among `entries` of its folder: under the
// prefix of a member's files of its own, unlocked. Creating a file under the
// prefix removes them (the file system's own rule for leftovers); the file
// made is let go at once. The members' own files are then made without
// looking for leftovers again, one listing for the whole set.
void RemoveLeftovers(FileSystem& files, const std::string& collection, const std::vector<DirectoryEntry>& entries) {
  const std::string stem = "." + std::string(Stem(collection));
  const std::string extension = std::string(Extension(collection)) + ".zebconv-";
  std::vector<std::string> prefixes;
  for (const DirectoryEntry& entry : entries) {
    const std::string& name = entry.name;
    if (entry.type != FileType::kRegular || name.rfind(stem, 0) != 0 || name.size() < 6) continue;
    const std::string prefix = name.substr(0, name.size() - 6);
    const std::string middle = prefix.substr(stem.size());
    // ".NAME.EXT.zebconv-" or ".NAME-NNN.EXT.zebconv-" and six letters.
    const bool first = middle == extension;
    const bool later = middle.size() > extension.size() + 1 && middle[0] == '-' &&
                       middle.compare(middle.size() - extension.size(), extension.size(), extension) == 0;
    if (first || later) prefixes.push_back(WithBaseName(collection, prefix));
  }
  std::sort(prefixes.begin(), prefixes.end());
  prefixes.erase(std::unique(prefixes.begin(), prefixes.end()), prefixes.end());
  for (const std::string& prefix : prefixes) {
    std::unique_ptr<File> file;
    std::string made;
    if (files.CreateOwn(prefix, &file, &made).ok()) {
      file.reset();
      files.Discard(made);
    }
  }
}

// A name after the first that another user's file or link holds, in a
// folder where this user may not replace it (a shared, sticky one): found
// before anything is made, rather than as a failed rename half-way through
// the install. The sentence, or empty.
std::string AnotherUsersName(FileSystem& files, const std::string& member, bool first) {
  FileInfo info;
  if (first || ::geteuid() == 0 || !files.LinkStat(member, &info).ok() || info.owner == ::geteuid()) return {};
  FileInfo folder;
  if (!files.Stat(DirectoryOf(member), &folder).ok() || !(folder.permissions & 01000)) return {};
  return member + " is another user's, in a shared folder; it is left as it is";
}

// A set holds each member's file open until the install; a large import has
// many. The soft limit on open files goes up to the hard one.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  (void)::setrlimit(RLIMIT_NOFILE, &limit);
}

// Syncs every member's file, the waits overlapping: each waits for the disk,
// and the file system commits the syncs that wait together at once. A few
// threads take the files in turn (a thread per file costs more to start than
// its sync takes once the syncs are shared).
Status SyncAll(std::vector<PreparedCollection>& members) {
  std::vector<Status> results(members.size());
  std::atomic<std::size_t> next{0};
  const auto syncInTurn = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < members.size();) results[i] = members[i].file->file().Sync();
  };
  constexpr std::size_t kAtOnce = 32;
  std::vector<std::thread> threads = StartThreads(std::clamp<std::size_t>(members.size(), 1, kAtOnce) - 1, syncInTurn);
  syncInTurn();
  for (std::thread& thread : threads) thread.join();
  for (const Status& result : results)
    if (!result.ok()) return result;
  return {};
}

// Whether the rename of `members[i]` is the last into its folder: that one
// makes the renames into the folder durable, with one sync of the folder.
bool LastIntoItsFolder(const std::vector<PreparedCollection>& members, std::size_t i) {
  const std::string folder = DirectoryOf(members[i].file->target());
  for (std::size_t later = i + 1; later < members.size(); ++later)
    if (DirectoryOf(members[later].file->target()) == folder) return false;
  return true;
}

}  // namespace

std::string SetMemberName(const std::string& collection, int n) {
  if (n == 1) return collection;
  char number[16];
  std::snprintf(number, sizeof number, "-%03d", n);
  return WithBaseName(collection, std::string(Stem(collection)) + number + std::string(Extension(collection)));
}

std::string SetJournalPath(const std::string& collection) {
  return WithBaseName(collection, "." + std::string(BaseName(collection)) + ".zebconv-set");
}

template <class Problem>
ProblemSetResult InstallProblemSet(const RunContext& context, const std::string& collection,
                                   const std::function<std::string()>& sourceName,
                                   const ProblemSource<Problem>& source,
                                   const std::function<std::string(const std::string& member)>& refuse) {
  FileSystem& files = context.files;
  ProblemSetResult set;
  RaiseOpenFileLimit();
  // The set is locked by its first name for the whole run. A set that does
  // not exist yet gets its first name now, an empty file to be replaced by
  // the first member (a run that comes meanwhile waits for it), and removed
  // again when nothing is installed.
  CollectionLock lock(files, collection);
  bool placeholder = false;
  if (NothingAtPath(files, collection)) {
    std::unique_ptr<File> made;
    placeholder = files.CreateExclusive(collection, &made).ok();
  }
  lock.Take();  // also when another run made the first name meanwhile
  struct Placeholder {
    FileSystem& files;
    const std::string& path;
    const bool& made;
    const int& installed;
    ~Placeholder() {
      FileInfo info;
      if (made && installed == 0 && files.LinkStat(path, &info).ok() && info.type == FileType::kRegular &&
          info.size == 0)
        files.Discard(path);
    }
  } removeUnused{files, collection, placeholder, set.collections};
  if (std::string finished = FinishInterruptedInstall(files, collection); !finished.empty())
    set.notices.push_back(std::move(finished));
  // One listing of the folder serves the whole run: the set is locked, and
  // no other run makes or removes its members meanwhile.
  const std::vector<DirectoryEntry> folder = SetFolder(files, collection);
  RemoveLeftovers(files, collection, folder);
  // The first name, when it is a link, has its file made beside the file it
  // leads to, in another folder, whose leftovers were not looked for.
  FileInfo first;
  const bool firstIsLink = files.LinkStat(collection, &first).ok() && first.type == FileType::kSymbolicLink;

  std::vector<PreparedCollection> members;
  bool more = true;
  while (more) {
    const std::string member = SetMemberName(collection, static_cast<int>(members.size()) + 1);
    std::string why = refuse ? refuse(member) : std::string();
    if (why.empty()) why = AnotherUsersName(files, member, members.empty());
    if (!why.empty()) {
      set.result.outcome = RunOutcome::kRefused;
      set.result.file = member;
      set.refusal = std::move(why);
      return set;
    }
    // Peek: a member is made only for problems that are there.
    Problem first;
    if (!source.next(first)) {
      if (source.failed()) {
        set.result = FileFailure(RunOutcome::kReadFailed, sourceName(), source.cause ? source.cause() : Status());
        return set;
      }
      break;
    }
    bool taken = false;
    const ProblemSource<Problem> withFirst{[&](Problem& problem) {
                                             if (!taken) {
                                               taken = true;
                                               problem = first;
                                               return true;
                                             }
                                             return source.next(problem);
                                           },
                                           source.failed, source.cause};
    const bool typed = members.empty();
    members.push_back(PrepareProblems<Problem>(context, member, sourceName(), withFirst,
                                               typed ? OutputName::kTyped : OutputName::kDerived,
                                               typed && firstIsLink ? Leftovers::kRemove : Leftovers::kRemovedAlready));
    if (!members.back().result.ok()) {
      set.result = members.back().result;
      return set;
    }
    set.problems += members.back().result.problems;
    more = members.back().result.problems == CollectionCapacity<Problem>();
  }
  if (members.empty()) {
    set.result.outcome = RunOutcome::kNoProblemFound;
    set.result.file = sourceName();
    return set;
  }
  if (Status synced = SyncAll(members); !synced.ok()) {
    set.result = FileFailure(RunOutcome::kWriteFailed, collection, synced);
    return set;
  }

  SetJournal journal;
  journal.members = static_cast<int>(members.size());
  for (PreparedCollection& member : members)
    journal.renames.emplace_back(Absolute(member.file->temporaryPath()), Absolute(member.file->target()));
  const std::string journalPath = SetJournalPath(collection);
  if (Status written = WriteJournal(files, journalPath, journal); !written.ok()) {
    set.result = FileFailure(RunOutcome::kWriteFailed, journalPath, written);
    return set;
  }
  set.removed = MembersBeyond(folder, collection, journal.members);
  // From here the journal names every file: none is removed on a failure,
  // and the next run on the set renames what is left. Each stays open, and
  // locked, until the run ends.
  // Each member's file is whole and synced already; the renames are made
  // durable by one sync of each folder, after its last one.
  for (PreparedCollection& member : members) member.file->Keep();
  for (std::size_t i = 0; i < members.size(); ++i) {
    PreparedCollection& member = members[i];
    if (Status renamed =
            files.Rename(member.file->temporaryPath(), member.file->target(), LastIntoItsFolder(members, i));
        !renamed.ok()) {
      set.result = FileFailure(RunOutcome::kCannotCreateCollection, member.collectionPath, renamed);
      if (set.collections > 0) {
        set.incomplete = true;  // the journal stays: the next run on the set finishes it
        return set;
      }
      // Nothing installed yet: the set stays as it was, without a trace.
      files.Discard(journalPath);
      for (PreparedCollection& made : members) files.Discard(made.file->temporaryPath());
      return set;
    }
    ++set.collections;
  }
  for (const std::string& stale : set.removed) {
    if (Status removed = files.Remove(stale); !removed.ok() && removed.code() != ENOENT) {
      set.incomplete = true;
      set.result = FileFailure(RunOutcome::kWriteFailed, stale, removed);
      return set;
    }
  }
  // The set is whole: a journal that could not go would only have the next
  // run find nothing left to do.
  files.Discard(journalPath);
  set.result = RunResult{};
  set.result.problems = static_cast<int>(std::min<long>(set.problems, 1 << 30));
  return set;
}

#define ZEB_INSTALL_PROBLEM_SET(Problem)                                                                \
  template ProblemSetResult InstallProblemSet<Problem>(                                                 \
      const RunContext&, const std::string&, const std::function<std::string()>&, const ProblemSource<Problem>&, \
      const std::function<std::string(const std::string&)>&);
ZEB_FOR_EACH_PROBLEM_TYPE(ZEB_INSTALL_PROBLEM_SET)
#undef ZEB_INSTALL_PROBLEM_SET

}  // namespace zeb
