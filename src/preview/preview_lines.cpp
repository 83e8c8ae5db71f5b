#include "preview/preview_lines.h"

#include "nukanuka/nukanuka_writer.h"
#include "platform/file.h"
#include "preview/preview_sample.h"
#include "text/text_sink.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {

PreviewText PreviewLines(PuzzleKind kind, unsigned bits) {
  // The sample goes through the same writer as a conversion, so the preview
  // cannot drift from what a text file receives.
  MemoryFile collection(SampleCollection(kind));
  LineCollector collector;
  if (kind == kKindZolmar) {
    WriteZolmarSlot(collector, collection, 0, bits);
  } else {
    WriteNukaNukaSlot(collector, collection, 0, bits);
  }

  PreviewText text;
  for (int k = 0; k < kPreviewLineCount && k < static_cast<int>(collector.lines.size()); ++k) {
    text[k] = std::move(collector.lines[k]);
  }
  return text;
}

}  // namespace zeb
