// The two NukaNuka conversion runs, on the shapes that both kinds share
// (collection_runs.h).

#include "nukanuka/nukanuka_runs.h"

#include "collection/collection_runs.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_description.h"
#include "nukanuka/nukanuka_writer.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

int WriteEveryProblem(MemoryFile& collection, TextBlock& block, NukaNukaTextFlags flags) {
  FileTextSink sink(block);
  int problems = 0;
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    const FileOffset before = block.written();
    WriteNukaNukaSlot(sink, collection, slot, flags);
    if (block.written() > before) ++problems;
  }
  return problems;
}

}  // namespace

RunResult NukaNukaToText(const RunContext& context, std::string settingsPath,
                         std::string collectionPath, std::string textPath) {
  const NukaNukaTextFlags flags = ReadNukaNukaTextFlags(context, settingsPath);
  CollectionLock lock(context.files, collectionPath);
  if (RunResult upgraded = UpgradeUnderLock(context, NukaNukaDescription(), settingsPath, collectionPath, lock);
      !upgraded.ok())
    return upgraded;
  return AppendCollectionText(context, NukaNukaDescription(), collectionPath, textPath,
                              [flags](MemoryFile& collection, TextBlock& block) {
                                return WriteEveryProblem(collection, block, flags);
                              });
}

RunResult TextToNukaNuka(const RunContext& context, std::string settingsPath,
                         std::string collectionPath, std::string textPath) {
  return BuildCollectionFromText(context, NukaNukaDescription(), settingsPath, collectionPath, textPath);
}

}  // namespace zeb
