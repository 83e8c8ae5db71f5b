// The two ZOLMAR conversion runs, on the shapes that both kinds share
// (collection_runs.h).

#include "zolmar/zolmar_runs.h"

#include "collection/collection_runs.h"
#include "settings/run_context.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_format.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {
namespace {

// Every occupied slot's text, slot after slot from the first: a slot that ends
// the file early ends it for every later slot too, as walking to each of them
// would find.
int WriteEveryProblem(MemoryFile& collection, TextBlock& block, ZolmarTextFlags flags) {
  FileTextSink sink(block);
  int problems = 0;
  collection.Seek(kZolmarHeader.size(), SeekOrigin::kStart);
  for (int slot = 0; slot < kZolmarSlots; ++slot) {
    ZolmarProblem problem;
    const ZolmarSlotState state = ReadNextZolmarSlot(collection, problem);
    if (state == ZolmarSlotState::kMissing) break;
    if (state != ZolmarSlotState::kProblem) continue;
    WriteZolmarProblem(sink, problem, slot, flags);  // a failure shows when the block ends
    ++problems;
  }
  return problems;
}

}  // namespace

RunResult ZolmarToText(const RunContext& context, std::string settingsPath,
                       std::string collectionPath, std::string textPath) {
  const ZolmarTextFlags flags = ReadZolmarTextFlags(context, settingsPath);
  CollectionLock lock(context.files, collectionPath);
  if (RunResult upgraded = UpgradeZolmarFile(context, settingsPath, collectionPath); !upgraded.ok())
    return upgraded;
  lock.Take();
  return AppendCollectionText(context, ZolmarFormat(), collectionPath, textPath,
                              [flags](MemoryFile& collection, TextBlock& block) {
                                return WriteEveryProblem(collection, block, flags);
                              });
}

RunResult TextToZolmar(const RunContext& context, std::string settingsPath,
                       std::string collectionPath, std::string textPath) {
  const int zeroOption = ReadSetting(context, setting::kZolmarInZero, settingsPath);
  return BuildCollectionFromText(context, ZolmarFormat(), collectionPath, textPath,
                                 [zeroOption](File& collection, File& text) {
                                   return ReadZolmarText(collection, text, zeroOption);
                                 });
}

}  // namespace zeb
