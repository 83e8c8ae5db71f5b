// zebconv-gui: the main window; "zebconv-gui print ..." prints without one, and
// "zebconv-gui export ..." writes the images that need Qt's painter.

#include <cstring>
#include <optional>

#include "platform/posix_file_system.h"
#include "platform/user_services.h"
#include "ui/gui_application.h"
#include "ui/converter_app.h"
#include "ui/export_command.h"
#include "ui/print_command.h"

int main(int argc, char** argv) {
  // The commands that run without a window, on the terminal.
  const struct {
    const char* name;
    int (*run)(zeb::RunContext& context, zeb::CommandStreams& streams, int argc, char** argv);
  } kCommands[] = {{"print", zeb::RunPrintCommand}, {"export", zeb::RunImageExportCommand}};
  for (const auto& command : kCommands) {
    if (argc >= 2 && std::strcmp(argv[1], command.name) == 0) {
      zeb::PosixFileSystem files;
      zeb::TerminalServices services;
      zeb::RunContext context{files, services, {}, {}};
      zeb::CommandStreams streams(files.StandardOutput(), files.StandardError());
      return command.run(context, streams, argc - 2, argv + 2);
    }
  }

  std::optional<zeb::NoDisplayGuard> noDisplay(std::in_place);
  zeb::CConverterApp app(argc, argv);  // takes Qt's own options out of argv
  noDisplay.reset();
  if (argc > 1) {
    zeb::PosixFileSystem files;
    zeb::CommandStreams streams(files.StandardOutput(), files.StandardError());
    streams.Err() << "zebconv-gui: unknown argument '" << argv[1] << "'";
    streams.Err() << "usage: zebconv-gui [print ... | export ...]";
    return 2;
  }
  if (!app.InitInstance()) return 0;
  return app.Run();
}
