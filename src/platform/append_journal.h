#pragma once
// The journal of an append to a text file: a small file beside the text that
// records the text's length before the append. It is written and synced
// before the first byte of the block, and removed once the block is synced.
// Found later (the run was killed, or the power failed), it means the append
// did not end: the text is cut back to that length, so it gains the whole
// block or nothing. Every call is made with the text's lock held.

#include <cstdint>
#include <string>

#include "platform/status.h"

namespace zeb {

// The journal's path for the text file at `textPath` (as resolved through
// links): ".NAME.zebconv-journal" beside it. Not a name that a file of our own
// beside the text can have (unique_file.h), so that clearing the leftovers of
// killed runs never takes the journal for one.
std::string AppendJournalPath(const std::string& textPath);

enum class JournalFound {
  kNone,       // no journal: the text is whole
  kUndone,     // an unfinished append was cut off; `length` is the text's length now
  kStale,      // a journal of ours that no longer applies (another file, or cut short itself): removed
  kForeign,    // something at the journal's name that is not our journal (a link, another user's file)
  kFailed,     // the journal or the text could not be read, cut or removed (`cause` says why)
};

struct JournalRecovery {
  JournalFound found = JournalFound::kNone;
  std::int64_t length = 0;
  Status cause;
};

// Looks for the journal of the open text `textFd` at `journalPath` and undoes
// the append it records.
JournalRecovery RecoverAppend(int textFd, const std::string& journalPath);

// Creates the journal (exclusively, never through a link) recording
// `oldLength` for the open text `textFd`, and makes it durable. false with
// errno set on failure; nothing is left behind then.
bool WriteAppendJournal(int textFd, std::int64_t oldLength, const std::string& journalPath);

// Removes the journal, and with `durably` makes the removal durable before
// it returns. false with errno set. (A removal that a power loss undoes only
// makes the next run undo an append that was whole: the text still gains the
// whole block or nothing.)
bool RemoveAppendJournal(const std::string& journalPath, bool durably = true);

}  // namespace zeb
