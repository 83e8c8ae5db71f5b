#pragma once
// The command line's "print" command, run inside the window program (which
// links Qt), since printing needs Qt's printer support.
//   zebconv print ... (kPrintSynopsis, options/print_request.h)
// `argv` holds the words after "print". Returns the exit code (0, 1, 2).

namespace zeb {

int RunPrintCommand(int argc, char** argv);

}  // namespace zeb
