#pragma once
// "zebconv-gui export ...": the images that need Qt's painter (PNG), as the
// command line's export hands them over.

namespace zeb {

// The words after "export"; returns the exit code (0, 1 with one line on
// stderr, 2 with the usage).
int RunImageExportCommand(int argc, char** argv);

}  // namespace zeb
