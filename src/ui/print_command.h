#pragma once
// The command line's "print" command, run inside the window program (which
// links Qt), since printing needs Qt's printer support.
//   zebconv print ... (kPrintSynopsis, options/print_request.h)
// `argv` holds the words after "print". Returns the exit code (0, 1, 2).

#include "platform/command_streams.h"
#include "settings/run_context.h"

namespace zeb {

// Prints in `context`, whose overrides take the command's --set; its
// failures go to `streams`.
int RunPrintCommand(RunContext& context, CommandStreams& streams, int argc, char** argv);

}  // namespace zeb
