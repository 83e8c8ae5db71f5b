// The run that appends the text of a whole ZOLMAR collection to a text file.
// The block is built in memory first and the text file receives all of it or
// nothing.

#include <vector>

#include "platform/file_system.h"
#include "platform/nothing_at_path.h"
#include "platform/user_services.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_runs.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {
namespace {

RunResult Failure(RunOutcome outcome, const std::string& file) {
  return {outcome, 0, file, LastFileError()};
}

// The text file, kept as it is; created only when there is nothing at its path,
// since creating empties a file.
std::unique_ptr<File> OpenTextForAppending(const std::string& path) {
  std::unique_ptr<File> text = OpenFile(path, OpenMode::kWrite);
  if (!text && NothingAtPath(path)) text = OpenFile(path, OpenMode::kCreate);
  return text;
}

// The part of the collection that the writers can reach, in memory, so that a
// read error is told apart from a collection that simply ends early.
bool LoadCollection(File& file, MemoryFile& collection) {
  std::vector<std::uint8_t> bytes(kZolmarMaxFileSize);
  const long got = file.Read(bytes.data(), kZolmarMaxFileSize);
  if (got < 0) return false;
  bytes.resize(static_cast<std::size_t>(got));
  collection = MemoryFile(std::move(bytes));
  return true;
}

// Every occupied slot's text, after the CR LF that opens the block.
int BuildBlock(MemoryFile& collection, ZolmarTextFlags flags, MemoryFile& block) {
  char crLf[2];
  WriteCrLf(&block, crLf);
  FileTextSink sink(block);
  int problems = 0;
  // Slot after slot from the first: a slot that ends the file early ends it
  // for every later slot too, as walking to each of them would find.
  collection.Seek(kZolmarHeader.size(), SeekOrigin::kStart);
  for (int slot = 0; slot < kZolmarSlots; ++slot) {
    ZolmarProblem problem;
    const ZolmarSlotState state = ReadNextZolmarSlot(collection, problem);
    if (state == ZolmarSlotState::kMissing) break;
    if (state != ZolmarSlotState::kProblem) continue;
    WriteZolmarProblem(sink, problem, slot, flags);  // a memory sink takes every line
    ++problems;
  }
  return problems;
}

}  // namespace

RunResult ZolmarToText(std::string settingsPath, std::string collectionPath,
                       std::string textPath) {
  const ZolmarTextFlags flags = ReadZolmarTextFlags(settingsPath);
  UpgradeZolmarFile(settingsPath, collectionPath);

  std::unique_ptr<File> text = OpenTextForAppending(textPath);
  if (!text) return Failure(RunOutcome::kCannotCreateText, textPath);
  std::unique_ptr<File> collectionFile = OpenFile(collectionPath, OpenMode::kRead);
  if (!collectionFile) return Failure(RunOutcome::kCannotOpenCollection, collectionPath);
  BusyIndicator busy;

  MemoryFile collection;
  if (!LoadCollection(*collectionFile, collection))
    return Failure(RunOutcome::kReadFailed, collectionPath);
  collectionFile.reset();
  // Whatever is not in the current layout after the upgrade is not read as if it were.
  if (!HasZolmarHeader(collection)) return {RunOutcome::kCannotUpgrade, 0, collectionPath, ""};

  MemoryFile block;
  const int problems = BuildBlock(collection, flags, block);

  const FileOffset oldLength = text->Seek(0, SeekOrigin::kEnd);
  if (oldLength < 0) return Failure(RunOutcome::kWriteFailed, textPath);
  const auto size = static_cast<long>(block.bytes().size());
  if (text->Write(block.bytes().data(), size) != size) {
    const RunResult failure = Failure(RunOutcome::kWriteFailed, textPath);
    text->Truncate(oldLength);
    return failure;
  }
  return {RunOutcome::kDone, problems, "", ""};
}

}  // namespace zeb
