// The two NukaNuka conversion runs, on the shapes that both kinds share
// (collection_runs.h).

#include "nukanuka/nukanuka_runs.h"

#include "collection/collection_runs.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_reader.h"
#include "nukanuka/nukanuka_writer.h"
#include "settings/settings.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

// The writer never reads past the 50th record, and no record is longer than
// its header and 255 x 255 cells.
constexpr FileOffset kMostBytesRead =
    kNukaNukaHeader.size() + kNukaNukaSlots * (kNukaNukaRecordHeaderSize + 255 * 255);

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

RunResult NukaNukaToText(std::string settingsPath, std::string collectionPath,
                         std::string textPath) {
  const NukaNukaTextFlags flags = ReadNukaNukaTextFlags(settingsPath);
  CollectionLock lock(collectionPath);
  if (RunResult upgraded = UpgradeNukaNukaFile(settingsPath, collectionPath); !upgraded.ok()) return upgraded;
  lock.Take();
  return AppendCollectionText(collectionPath, textPath, {kNukaNukaHeader, kMostBytesRead},
                              [flags](MemoryFile& collection, TextBlock& block) {
                                return WriteEveryProblem(collection, block, flags);
                              });
}

RunResult TextToNukaNuka(std::string settingsPath, std::string collectionPath,
                         std::string textPath) {
  const int keisenOption = ReadSetting(setting::kNukaNukaInKeisen, settingsPath);
  return BuildCollectionFromText(collectionPath, textPath, kNukaNukaHeader,
                                 [keisenOption](File& collection, File& text) {
                                   return ReadNukaNukaText(collection, text, keisenOption);
                                 });
}

}  // namespace zeb
