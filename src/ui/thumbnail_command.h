#pragma once
// "zebconv-gui thumbnail ...": the picture of a collection that file managers
// show, as the command line's thumbnail command hands it over
// (kThumbnailSynopsis, options/thumbnail_request.h).

#include "platform/command_streams.h"
#include "settings/run_context.h"

namespace zeb {

// The words after "thumbnail". Writes the first problem's grid as a PNG whose
// longer side is the size asked. Changes no collection: an old-layout one is
// reported, not upgraded. Returns the exit code (0; 1 with one line on
// `streams`' standard error, for a collection without a problem too; 2 with
// the usage).
int RunThumbnailCommand(RunContext& context, CommandStreams& streams, int argc, char** argv);

}  // namespace zeb
