#pragma once
// "zebconv-gui view [--kind K] [--settings FILE] COLLECTION": the collection
// window alone, as the command line hands it over. Returns the exit code: 0
// once the window is closed, 1 when the collection cannot be shown (told in
// a message box and on stderr), 2 with the usage.

namespace zeb::viewer {

int RunViewCommand(int argc, char** argv);

}  // namespace zeb::viewer
