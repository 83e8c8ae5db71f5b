// zebconv-gui: the main window. Without one, "zebconv-gui print ..." prints,
// "zebconv-gui export ..." writes the images that need Qt's painter and
// "zebconv-gui thumbnail ..." a collection's picture for file managers;
// "zebconv-gui view COLLECTION" opens the collection window alone.

#include <cstring>
#include <optional>
#include <string>

#include "cli/help_text.h"
#include "platform/posix_file_system.h"
#include "platform/user_services.h"
#include "ui/gui_application.h"
#include "ui/converter_app.h"
#include "ui/export_command.h"
#include "ui/print_command.h"
#include "ui/thumbnail_command.h"
#include "viewer/main_window_link.h"
#include "viewer/view_command.h"

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(zeb::WindowProgramUsage().c_str(), stdout);
    return 0;
  }
  // The commands that run without a window, on the terminal.
  const struct {
    const char* name;
    int (*run)(zeb::RunContext& context, zeb::CommandStreams& streams, int argc, char** argv);
  } kCommands[] = {{"print", zeb::RunPrintCommand},
                   {"export", zeb::RunImageExportCommand},
                   {"thumbnail", zeb::RunThumbnailCommand}};
  for (const auto& command : kCommands) {
    if (argc >= 2 && std::strcmp(argv[1], command.name) == 0) {
      zeb::PosixFileSystem files;
      zeb::TerminalServices services(files.StandardError());
      zeb::RunContext context{files, services, {}, {}};
      zeb::CommandStreams streams(files.StandardOutput(), files.StandardError());
      return command.run(context, streams, argc - 2, argv + 2);
    }
  }

  // The collection window alone, with an application of its own.
  if (argc >= 2 && std::strcmp(argv[1], "view") == 0) return zeb::viewer::RunViewCommand(argc, argv);

  std::optional<zeb::NoDisplayGuard> noDisplay(std::in_place);
  zeb::CConverterApp app(argc, argv);  // takes Qt's own options out of argv
  noDisplay.reset();
  // One file to open, as the desktop entry's %f hands it over; "--" lets a
  // file name start with a dash.
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--") == 0) first = 2;
  const bool dashed = first == 1 && argc > 1 && argv[1][0] == '-';
  if (argc - first > 1 || dashed) {
    zeb::PosixFileSystem files;
    zeb::CommandStreams streams(files.StandardOutput(), files.StandardError());
    streams.Err() << "zebconv-gui: unknown argument '" << argv[dashed ? 1 : first + 1] << "'";
    streams.Err() << "usage: zebconv-gui [FILE | print ... | export ... | thumbnail ... | view ...]";
    return 2;
  }
  if (!app.InitInstance(argc > first ? argv[first] : std::string())) return 0;
  zeb::viewer::AttachCollectionWindows(*app.mainWindow(), app.context());
  return app.Run();
}
