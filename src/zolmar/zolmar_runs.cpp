// The two ZOLMAR conversion runs, on the shapes that both kinds share
// (collection_runs.h).

#include "zolmar/zolmar_runs.h"

#include "collection/collection_runs.h"
#include "settings/run_context.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_description.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {
namespace {

// Every problem's text, slot after slot (ForEachZolmarProblem).
int WriteEveryProblem(MemoryFile& collection, TextBlock& block, ZolmarTextFlags flags) {
  // The sink writes each line straight into `block`, so a problem's text is never held here as a
  // whole.
  FileTextSink sink(block);
  // A failure shows when the block ends.
  return ForEachZolmarProblem(collection, [&](const ZolmarProblem& problem, int slot) {
    // The bool that WriteZolmarProblem returns is dropped: a refused line ends that problem's
    // text, but the callback cannot pass this on to the walk.
    WriteZolmarProblem(sink, problem, slot, flags);
  });
}

}  // namespace

RunResult ZolmarToText(const RunContext& context, std::string settingsPath,
                       std::string collectionPath, std::string textPath) {
  const ZolmarTextFlags flags = ReadZolmarTextFlags(context, settingsPath);
  return AppendCollectionText(context, ZolmarDescription(), settingsPath, collectionPath, textPath,
                              [flags](MemoryFile& collection, TextBlock& block) {
                                return WriteEveryProblem(collection, block, flags);
                              });
}

RunResult TextToZolmar(const RunContext& context, std::string settingsPath,
                       std::string collectionPath, std::string textPath) {
  return BuildCollectionFromText(context, ZolmarDescription(), settingsPath, collectionPath, textPath);
}

}  // namespace zeb
