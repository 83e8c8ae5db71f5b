#pragma once
// The command line's "print" command, run inside the window program (which
// links Qt), since printing needs Qt's printer support.
//   print [--kind K] [--settings FILE] [--set KEY=VALUE]... [--pdf OUT.pdf | --printer NAME] COLLECTION
// `argv` holds the words after "print". Returns the exit code (0, 1, 2).

namespace zeb {

int RunPrintCommand(int argc, char** argv);

}  // namespace zeb
