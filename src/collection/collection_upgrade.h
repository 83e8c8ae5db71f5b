#pragma once
// The upgrade of a collection file to the version-2 layout, through a work
// file, that both kinds share: each kind says what its old layout can be and
// how its records are copied (KindDescription), this builds and installs the
// new file.

#include <cstdint>
#include <span>
#include <string>

#include "collection/run_result.h"
#include "platform/file.h"
#include "settings/run_context.h"

namespace zeb {

struct KindDescription;

// What the upgrade knows of a kind's old layout, to tell whether a file can be
// one: a file that cannot is no collection of the kind, and is left as it is.
struct OldLayout {
  FileOffset largestSize;  // no old file is larger
  // Whether the file's first record can be one; nullptr when any can.
  bool (*firstRecordPossible)(std::span<const std::uint8_t> file);
};

// Copies the records of the old file (from offset 0) into the work file.
using RecordCopier = bool (*)(File& old, File& work);

// A missing file becomes an empty collection (the kind's createEmpty); a file
// shorter than the header, or one that already begins with it, is left
// alone. A file that cannot be in the kind's old layout (larger than it,
// text, a damaged version-2 header, an impossible first record) is refused
// ("X is not a ZOLMAR collection") and left byte for byte as it was, and so
// is a collection that is no writable regular file. Otherwise the version-2
// form is built in a work file of our own beside the settings file (named
// with the kind's fixed work-file name as the prefix of a unique one; the
// header, then what the kind's copyOldRecords writes from the old file),
// synced, and renamed over the collection. Any failure removes the work file
// and leaves the collection exactly as it was; the result then names the
// cause. The work file never holds the only copy of anything, so a stale one
// (unlocked) can go. A collection that could not be made empty is reported
// by the run that then cannot open it.
RunResult UpgradeThroughWorkFile(const RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath,
                                 const std::string& collectionPath);

}  // namespace zeb
