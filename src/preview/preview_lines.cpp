#include "preview/preview_lines.h"

#include "platform/file.h"
#include "text/text_sink.h"

namespace zeb {

PreviewText PreviewLines(const KindDescription& kind, unsigned bits) {
  // The sample goes through the same writer as a conversion, so the preview
  // cannot drift from what a text file receives.
  MemoryFile collection(kind.sampleCollection());
  LineCollector collector;
  kind.writeSlot(collector, collection, 0, bits);

  PreviewText text;
  for (int k = 0; k < kPreviewLineCount && k < static_cast<int>(collector.lines.size()); ++k) {
    text[k] = std::move(collector.lines[k]);
  }
  return text;
}

}  // namespace zeb
