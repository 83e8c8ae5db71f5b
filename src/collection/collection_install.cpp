/*
 * Makes a collection in two stages: a pending file is filled first, and only a filled one is
 * installed under the collection's lock. The text run supplies a filler that calls the kind's
 * reader, and InstallCollection takes any filler through both stages. PreparedCollection carries
 * the pending file and the result from one stage to the other; a null file there means there is
 * nothing to install.
 */
#include "collection/collection_install.h"

#include <memory>
#include <optional>

#include "collection/kind_description.h"
#include "platform/file_operations.h"
#include "platform/user_services.h"

namespace zeb {

RunResult BuildCollectionFromText(const RunContext& context, const KindDescription& kind,
                                  const std::string& settingsPath, const std::string& collectionPath,
                                  const std::string& textPath) {
  const int inputOption = ReadSetting(context, kind.textInOption, settingsPath);
  std::unique_ptr<File> text;
  if (Status opened = context.files.Open(textPath, OpenMode::kRead, &text); !opened.ok())
    return FileFailure(RunOutcome::kCannotOpenText, textPath, opened);
  // The filler borrows the open text and the option by reference, which holds because
  // InstallCollection calls it before returning.
  return InstallCollection(context, kind, collectionPath, textPath, [&](File& collection) {
    TextReadResult read = kind.readText(collection, *text, inputOption);
    // A reader may report a failed read without a cause; the text file's own error then stands in,
    // so that the message can say why.
    if (read.end == TextReadEnd::kTextReadFailed && read.cause.ok()) read.cause = text->error();
    return read;
  });
}

RunResult InstallCollection(const RunContext& context, const KindDescription& kind,
                            const std::string& collectionPath, const std::string& textPath,
                            const CollectionFiller& fill, const CollectionLock* held) {
  // PrepareCollection shows an indicator of its own, but that one ends with it; this one also
  // spans the commit and any wait for the lock.
  BusyIndicator busy(context.services);
  PreparedCollection prepared = PrepareCollection(context, kind, collectionPath, textPath, fill);
  return CommitCollection(prepared, held);
}

PreparedCollection PrepareCollection(const RunContext& context, const KindDescription& kind,
                                     const std::string& collectionPath,
                                     const std::string& textPath, const CollectionFiller& fill,
                                     OutputName name, Leftovers leftovers) {
  const std::span<const std::uint8_t> header = kind.header;
  PreparedCollection prepared;
  prepared.files = &context.files;
  prepared.collectionPath = collectionPath;
  // Checked before the pending file is created, so a refused path gets no new file beside it.
  if (auto refused = RefusedOutput(context.files, collectionPath, name)) {
    prepared.result = *refused;
    return prepared;
  }
  std::unique_ptr<PendingFile> collection;
  if (Status created = PendingFile::Create(context.files, collectionPath, &collection, name, leftovers);
      !created.ok()) {
    prepared.result = FileFailure(RunOutcome::kCannotCreateCollection, collectionPath, created);
    return prepared;
  }
  BusyIndicator busy(context.services);

  File& file = collection->file();
  // The header has to be written before the filler runs, because the filler's records follow from
  // the file's current position.
  if (!WriteAll(file, header.data(), static_cast<long>(header.size()))) {
    prepared.result = FileFailure(RunOutcome::kWriteFailed, collectionPath, file.error());
    return prepared;
  }
  // How the filling ended is looked at before the count: 12 problems stored and then a failed read
  // give kReadFailed, and nothing is installed. Read failures and an empty source name the text,
  // write failures the collection.
  const TextReadResult read = fill(file);
  if (read.end == TextReadEnd::kTextReadFailed) {
    prepared.result = FileFailure(RunOutcome::kReadFailed, textPath, read.cause);
  } else if (read.end == TextReadEnd::kCollectionWriteFailed) {
    prepared.result = FileFailure(RunOutcome::kWriteFailed, collectionPath, file.error());
  } else if (read.problems == 0) {
    prepared.result = FileFailure(RunOutcome::kNoProblemFound, textPath, {});
  } else {
    prepared.result = {};
    prepared.result.problems = read.problems;
    // Ownership moves to the caller only here; on the other paths `file` stays null, which
    // CommitCollection takes as nothing to install.
    prepared.file = std::move(collection);
  }
  return prepared;
}

RunResult CommitCollection(PreparedCollection& prepared, const CollectionLock* held) {
  if (!prepared.file) return prepared.result;
  // An upgrade of the collection holds its lock from reading the old file to
  // installing the new one: the new collection waits for it, and is not
  // overwritten by it. (Only this one lock is held, so callers that install
  // many collections never wait for each other in a circle.) A caller that
  // holds it already keeps it; a second lock would wait for the first.
  std::optional<CollectionLock> lock;
  if (!held) lock.emplace(*prepared.files, prepared.collectionPath);
  const Status committed = prepared.file->Commit();
  // Let go while the lock is still held, since `lock` lasts until the return. It also makes a
  // second call install nothing.
  prepared.file.reset();
  if (!committed.ok())
    return FileFailure(RunOutcome::kCannotCreateCollection, prepared.collectionPath, committed);
  return prepared.result;
}

}  // namespace zeb
