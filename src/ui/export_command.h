#pragma once
// "zebconv-gui export ...": the images that need Qt's painter (PNG), as the
// command line's export hands them over.

#include "platform/command_streams.h"
#include "settings/run_context.h"

namespace zeb {

// The words after "export"; returns the exit code (0, 1 with one line on
// `streams`' standard error, 2 with the usage).
int RunImageExportCommand(RunContext& context, CommandStreams& streams, int argc, char** argv);

}  // namespace zeb
