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

// Writes the slots in order into the block and returns how many of them produced text.
int WriteEveryProblem(MemoryFile& collection, TextBlock& block, NukaNukaTextFlags flags) {
  FileTextSink sink(block);
  int problems = 0;
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    // WriteNukaNukaSlot returns nothing, so growth of the block is the sign that a slot was drawn.
    // Empty slots, grids without cells, too wide ones and those whose first row cannot be read add
    // no bytes and are not counted; a problem cut off after its first row still counts.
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
  // The lambda holds its own copy of the flags, so one reading of the settings governs all slots.
  return AppendCollectionText(context, NukaNukaDescription(), settingsPath, collectionPath, textPath,
                              [flags](MemoryFile& collection, TextBlock& block) {
                                return WriteEveryProblem(collection, block, flags);
                              });
}

RunResult TextToNukaNuka(const RunContext& context, std::string settingsPath,
                         std::string collectionPath, std::string textPath) {
  return BuildCollectionFromText(context, NukaNukaDescription(), settingsPath, collectionPath, textPath);
}

}  // namespace zeb
